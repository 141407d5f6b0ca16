/*
 * Decides whether an ad request goes on to AdRewardController or is refused on the spot. Each
 * request wraps the caller's callbacks in one answer function that also does the counting, so a
 * refusal and a finished ad take the same way out. Watched interstitials are counted in saved
 * data, watched videos in the tracker's data.
 */
#include "ads/game/ad_show_controller.h"

#include <climits>

#include "ads/game/ad_reward_controller.h"
#include "base/math.h"
#include "economy/shop/shop_controller.h"
#include "foundation/core/save_data_helper.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr std::string_view kWatchedInterstitialsKey = "WatchedInterstitialAdCount";

void CountWatchedVideo() {
    BehaviorTrackerData& data = BehaviorTrackerUtil::Instance().data;
    Increment(data.videoTimesLife);
    Increment(data.videoTimesLevel);
}

}  // namespace

void AdShowController::TryToShowRewardAd(const std::string& showPlace, Action successAction, Action failAction,
                                         const std::string&) {
    // Captures the actions by copy, since the answer may come long after this function has
    // returned.
    const auto answer = [successAction, failAction](bool watched) {
        if (const Action& action = watched ? successAction : failAction) action();
        // Counted after the success action, which therefore still sees the totals without this
        // video.
        if (watched) CountWatchedVideo();
    };
    // Read once, so that the report and the choice below cannot disagree.
    const bool ready = IsVideoReady();
    BehaviorTrackerUtil::Instance().ShouldShowAds(ready, ready ? "" : "no_ads", "video");
    ready ? AdRewardController::Instance().ShowVideo(showPlace, answer) : answer(false);
}

void AdShowController::TryToShowInterstitialAd(std::function<void(bool)> callback, const std::string& place) {
    const auto answer = [callback](bool watched) {
        // Saved before the callback runs, so a callback that reads the count finds this ad in it:
        // 4 has become 5.
        if (watched) SetWatchedInterstitialAdCount(SumToInt(WatchedInterstitialAdCount(), 1));
        if (callback) callback(watched);
    };
    // Only interstitials are withheld from such a player; rewarded ads have no such check.
    if (ShopController::Instance().Data().IsNoAdUser()) {
        Log::Info("[ShowInterstitialAds] VIP No Interstitial");
        return answer(false);
    }
    IsInterstitialReady() ? AdRewardController::Instance().ShowInterstitial(place, answer) : answer(false);
}

bool AdShowController::IsVideoReady() { return AdRewardController::Instance().IsVideoReady(); }

bool AdShowController::IsInterstitialReady() { return AdRewardController::Instance().IsInterstitialReady(); }

int AdShowController::WatchedInterstitialAdCount() {
    return SaveDataHelper::Load(kWatchedInterstitialsKey, 0, {.min = 0, .max = INT_MAX});
}

void AdShowController::SetWatchedInterstitialAdCount(int count) {
    SaveDataHelper::Save(kWatchedInterstitialsKey, count);
}

}  // namespace nuvora
