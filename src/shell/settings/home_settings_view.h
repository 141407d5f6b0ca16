/// The settings of the home screen, which add the language, feedback and privacy.
#pragma once

#include "shell/settings/settings_base_view.h"

namespace nuvora {

class HomeSettingsView final : public SettingsBaseView {
private:
    void AddButtonListener() override;
    void OnLanguageBtnClicked();
    void OnFeedbackBtnClicked();
    void OnPrivacyBtnClicked();

    Ref<Button> _languageBtn;
    Ref<Button> _feedbackBtn;
    Ref<Button> _btnPrivacy;

    NV_COMPONENT(HomeSettingsView, SettingsBaseView, _languageBtn, _feedbackBtn, _btnPrivacy)
};

}  // namespace nuvora
