/*
 * Opens a popup by its type name and passes its analytics events on together with the activity and
 * the place it was opened from.
 */
#include "liveops/leaderboard/token_leaderboard_popup.h"

#include "engine/scene/register.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {

NV_REGISTER(TokenLeaderboardPopup)

Ref<TokenLeaderboardPopup> TokenLeaderboardPopup::OpenNamed(const ComponentType& type, Activity activity,
                                                            bool isPause) {
    const auto popup = UIManager::Instance().OpenUI<TokenLeaderboardPopup>(
        std::string("UI/TokenLeaderboard/").append(type.Name()), isPause);
    // Assigned only once `OpenUI` has returned, so code that runs during opening can't use
    // `_activity` yet. If nothing opened, the caller gets an empty reference and has to check it.
    if (popup) popup->_activity = std::move(activity);
    return popup;
}

void TokenLeaderboardPopup::ReportShown(const std::string& pageType) const {
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, pageType, *_activity);
}

void TokenLeaderboardPopup::ReportClick(const std::string& action, const std::string& pageType) const {
    BehaviorTrackerUtil::Instance().ClickActivityPage(action, _from, pageType, *_activity);
}

}  // namespace nuvora
