#include "packer/check_templates.h"

#include "engine/assets/bundle.h"
#include "engine/guarded.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/text/text_style.h"

namespace nuvora {

void CheckTemplates() {
    for (const auto& bundle : Bundle::AllOpen()) {
        for (const std::string& entry : bundle->Entries()) {
            // Code picks these by name too, so no template need refer to them.
            if (entry.ends_with(Material::kExtension)) bundle->Load<Material>(entry);
            if (entry.ends_with(TextStyle::kExtension)) bundle->Load<TextStyle>(entry);
            if (!entry.ends_with(Template::kExtension)) continue;
            if (const Asset<Template> view = bundle->Load<Template>(entry)) Guarded([&] { view->Validate(); });
        }
    }
}

}  // namespace nuvora
