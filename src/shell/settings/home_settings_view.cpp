/*
 * Adds three buttons to the shared settings and handles each on its own. Language opens another
 * popup, feedback starts a mail, and privacy shows the consent form where it applies. Every tap is
 * reported under the page name of the base class.
 */
#include "shell/settings/home_settings_view.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/core/common_utils.h"
#include "foundation/ui/ui_manager.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/services/mediation.h"

namespace nuvora {

NV_REGISTER(HomeSettingsView)

void HomeSettingsView::AddButtonListener() {
    // Without this call the close button and the hidden debug button would have no listeners.
    SettingsBaseView::AddButtonListener();
    _languageBtn->Clicked.Add(this, &HomeSettingsView::OnLanguageBtnClicked);
    _feedbackBtn->Clicked.Add(this, &HomeSettingsView::OnFeedbackBtnClicked);
    _btnPrivacy->Clicked.Add(this, &HomeSettingsView::OnPrivacyBtnClicked);
}

void HomeSettingsView::OnLanguageBtnClicked() {
    UIManager::Instance().OpenUI("UI/Settings/LanguageSettingsView");
    ClickPage("language", "success", viewName);
}

void HomeSettingsView::OnFeedbackBtnClicked() {
    ClickPage("feedback", "success", viewName);
    CommonUtils::ShowFeedbackEmail();
}

void HomeSettingsView::OnPrivacyBtnClicked() {
    ClickPage("privacy", "success", viewName);
    Mediation* mediation = Host::Find<Mediation>();
    // The form is shown only if the host has a mediation service and it places the user under
    // GDPR; otherwise the tap is reported and nothing opens.
    if (!mediation || mediation->GetConfiguration().consentFlowUserGeography != Mediation::ConsentGeography::Gdpr)
        return;
    mediation->ShowConsentFormForExistingUser([](const std::optional<Mediation::Error>& error) {
        // An empty error means the form went through, so there is nothing to log.
        if (error) Log::Error("Show Cmp Error,{}:{}", error->code, error->message);
    });
}

}  // namespace nuvora
