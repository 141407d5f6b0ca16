/*
 * Ties one toggle to one language: Init names it and marks the current one, and switching it on
 * applies that language.
 */
#include "shell/settings/language_button.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {

NV_REGISTER(LanguageButton)

void LanguageButton::Init(SystemLanguage language, const Ref<ToggleGroup>& group) {
    const LocalizationController& localization = LocalizationController::Instance();
    // Stored before the toggle is touched, because OnClick reads it. The listener is already
    // attached when SetIsOn runs, so a change reported there would apply the language that is
    // current anyway.
    _sysLanguage = language;
    _txtLanguageName->SetText(localization.GetLanguageDisplayName(EnumName(language)));
    _button->SetGroup(group);
    _button->ValueChanged.Add(this, &LanguageButton::OnClick);
    _button->SetIsOn(language == localization.CurrentAppLanguage());
}

bool LanguageButton::IsOn() const { return _button->IsOn(); }

void LanguageButton::OnClick(bool isOn) {
    if (isOn) LocalizationController::Instance().RefreshLocalization(_sysLanguage);
}

}  // namespace nuvora
