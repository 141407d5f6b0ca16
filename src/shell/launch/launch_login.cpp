/*
 * Logs in and, after a failure, tries again at the next interval of a fixed list until that list
 * is used up. A success stores the app's version, rereads the level list and syncs the time.
 */
#include "shell/launch/launch_login.h"

#include "board/data/game_base_data_controller.h"
#include "board/data/game_data_controller.h"
#include "foundation/core/timer.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/app_info.h"
#include "platform/preferences.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/startup/sdk_helper.h"

namespace nuvora {

bool LaunchLogin::CheckForceLogin() {
    return !Preferences::HasKey(VersionKey) || Preferences::GetString(VersionKey) != AppInfo::Version();
}

void LaunchLogin::Login() {
    SdkHelper::Login([this](bool success, const std::string& code) { OnLoginFinished(success, code); });
}

void LaunchLogin::OnLoginFinished(bool success, const std::string& code) {
    // Set for a failure too, so that the loading screen stops waiting at the first answer.
    _isLoginEnd = true;
    if (success) {
        // Stored only on success: after a failed login the next launch is forced to wait again.
        Preferences::SetString(VersionKey, AppInfo::Version());
        Preferences::Save();
        // The reply may have named another level list.
        GameDataController::Instance().InitFromLocalBundle();
    }
    BehaviorTrackerUtil::Instance().LoginResult(success, code);
    if (!success) return Retry();
    _isLogin = true;
    SyncTime();
}

void LaunchLogin::Retry() {
    // With three intervals there are at most three retries, four logins in all.
    if (_retryTimes >= std::size(SdkHelper::RetryIntervals)) return;
    Timer::DelayAction(this, SdkHelper::RetryIntervals[_retryTimes++], [this] { Login(); });
}

void LaunchLogin::SyncTime() {
    GameBaseDataController::Instance().LaunchAfterSyncTime();
    ServiceTimeController::Instance().SyncTime();
}

}  // namespace nuvora
