/*
 * Builds a mailto link from the app, device and player details and hands it to the platform
 * launcher. Subject and body are each escaped before they enter the link, so that a space, "&" or
 * line break in them can't cut the query short.
 */
#include "foundation/core/common_utils.h"

#include <fmt/core.h>

#include "foundation/ui/ui_manager.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/launcher.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {

void CommonUtils::ShowFeedbackEmail() {
    const std::string subject = Url::Escape("Feedback for " + AppInfo::ProductName() + AppInfo::Version());
    const std::string link =
        fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("app.feedback_address"), subject, EmailBody());
    // The callback is for the case where the link can't be opened.
    Launcher::OpenUrl(link, [] { UIManager::Instance().ShowTipDialog("No mail program could be opened."); });
}

std::string CommonUtils::EmailBody() {
    const std::string userId = UserInfoCache::Instance().UserInfo().user_id;
    // The whole body is escaped here, once. Escaping it again in the caller would turn each "%"
    // into "%25" and garble the message.
    return Url::Escape(
        fmt::format("Please write your own message here.\n\n\n\n\n"
                    "User ID: {}\nOs version: {}\nDevice Model: {}\nDevice Resolution: {}*{}\nAppVersion: {}",
                    userId.empty() ? "Anonymous" : userId, Device::OperatingSystem(), Device::Model(), Screen::Width(),
                    Screen::Height(), AppInfo::Version()));
}

}  // namespace nuvora
