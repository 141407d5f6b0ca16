#include "packer/check_templates.h"

#include "engine/assets/bundle.h"
#include "engine/guarded.h"
#include "engine/scene/template.h"

namespace nuvora {

void CheckTemplates() {
    for (const auto& bundle : Bundle::AllOpen()) {
        for (const std::string& entry : bundle->Entries()) {
            if (!entry.ends_with(Template::kExtension)) continue;
            if (const Asset<Template> view = bundle->Load<Template>(entry)) Guarded([&] { view->Validate(); });
        }
    }
}

}  // namespace nuvora
