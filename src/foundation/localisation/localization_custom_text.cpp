#include "foundation/localisation/localization_custom_text.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(LocalizationCustomText)

void LocalizationCustomText::Init(std::function<std::string()> action) {
    _translateAction = std::move(action);
    Translation();  // its first frame may have come before that of its view
}

void LocalizationCustomText::Translation() {
    if (_translateAction) Show(_translateAction());
}

}  // namespace nuvora
