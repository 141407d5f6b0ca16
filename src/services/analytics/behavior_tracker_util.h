#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "foundation/core/component_singleton.h"
#include "services/analytics/activity_tracking_context.h"
#include "services/analytics/behavior_tracker_data.h"
#include "services/logger/event_parameters.h"

namespace nuvora {

/// The one funnel for analytics. Each event is a common block of parameters followed by its own, and
/// their order is the order on the wire.
class BehaviorTrackerUtil final : public ComponentSingleton<BehaviorTrackerUtil> {
public:
    using Text = const std::string&;
    using Activity = const IActivityTrackingContext&;

    /// Raised directly by the level driver, the player data and the ad controller.
    BehaviorTrackerInfo info;
    BehaviorTrackerData data;

    /// Sends "app_launch" and starts counting play time.
    void OnLaunch();

    // Start-up.
    void AppLaunch();
    void LoginResult(bool result, Text reason);
    void GetAdjustInfo(Text campaignValue);
    void UpdateCampaignConfig(Text campaignValue, Text campaignConfig);
    void MaxInitResult(bool result);
    void RequestAtt();
    void ShowAtt();
    void IdfaResult(bool result);
    void ShowTracking(int status);

    // Pages.
    void ShowPage(Text from, Text url);
    void ClickPage(Text action, Text clickResult, Text url);

    // Levels. `progress` is the percentage of screws removed; times are whole seconds.
    void StartLevel(Text from);
    void ClearLevel(int progress, int useTime, int usePropsNum, int clearBoxNum, int videoReviveTimes, int reviveTimes,
                    int boxNum, int maxComboNum);
    void LevelFailed(int progress, int useTime, Text endReason, int usePropsNum, int clearBoxNum, int videoReviveTimes,
                     int reviveTimes, int boxNum, int maxComboNum);
    void ReviveLevel(int progress, int useTime, Text endReason, int usePropsNum, int clearBoxNum, Text type, int boxNum,
                     int reviveTimes, Text reviveType, int maxComboNum);
    void ShowRevivePage(int progress, int useTime, Text endReason, int usePropsNum, int clearBoxNum, int boxNum,
                        int reviveTimes, Text reviveType, int maxComboNum);
    void ShowScrollingTicker(Text scrollId, int idleTime, int triggerInLevel, int triggerInSession);
    void StagingClear(int progress, int useTime, int levelUseTime, int clearBoxNum, int boxNum, Text diffPhase,
                      int triggerIndexLevel, int triggerIndexSession);

    // Ads and purchases.
    void ImpInterstitial(Text adsPlatform, double perValue);
    void CompleteInterstitial(Text adsPlatform, double perValue);
    void ImpVideo(Text adsPlatform, Text adsType, double perValue, Text scene);
    void CompleteVideo(Text adsPlatform, Text adsType, double perValue, Text scene);
    void ShouldShowAds(bool result, Text reason, Text adsType);
    void AdFlowGroup(Text action, Text adType, Text adUnit, int baseIndex, Text phase, bool result,
                     int64_t callbackTime, double floor, double perValue, Text currentCacheStatus, Text configSource);
    void BuyIap(bool result, Text reason, double price, Text productId, Text scene, Text type);

    // Activities. Without a `currentProgress`, the activity's token count is sent.
    void ShowActivityPage(Text from, Text pageType, Activity activity, std::optional<int> currentProgress = {});
    void ClickActivityPage(Text action, Text from, Text pageType, Activity activity);
    void JoinActivity(bool result, Text from, Activity activity);
    void ClaimActivityReward(int rewardStage, Text reason, Activity activity, std::optional<int> currentProgress = {});
    void GetActivityToken(Activity activity, int amount);
    void FinishActivity(Activity activity);

    // Boosters and coins.
    void GetProps(Text type, Text reason, int amount, Text activityId = "", Text activityName = "",
                  int activitySeason = 0, int rewardStage = 0, float currentProgress = 0);
    void UseProps(int progress, int useTime, Text type);
    void GetCoins(Text reason, int amount, Text activityId = "", Text activityName = "", int activitySeason = 0,
                  int rewardStage = 0, float currentProgress = 0);
    void UseCoins(Text reason, int amount);

    // Content bundles.
    void TrackShouldUpdateResourceEvent(Text resource, Text cacheResource, bool result, Text reason);
    void TrackStartUpdateResourceEvent(Text resource, Text downloadTiming);
    void TrackEndUpdateResourceEvent(Text resource, bool result, Text reason, Text downloadTiming, int duration);
    void TrackApplyUpdateResourceEvent(Text resource, Text downloadTiming);

    // The steps of an event: begin it with one of the two common blocks, add to it, send it.
    void BuildBaseData();
    /// The short block, which needs nothing of the player's data.
    void BuildLaunchBaseData();
    /// A second value for a key is logged as an error and dropped.
    void AddValue(Text key, QZLogger::EventValue value);
    using Readings = std::initializer_list<std::pair<const char*, std::function<QZLogger::EventValue()>>>;
    /// Reads each value as it adds its key, in order: one that throws leaves those before it, and the throw goes on.
    void AddReadings(Readings readings);
    void AddActivityTrackingParams(const IActivityTrackingContext* activity, std::optional<int> currentProgress = {});
    void AddGetActivityTokenParams(Activity activity, int amount);
    void AddFinishActivityParams(Activity activity);
    void AddLevelRankingTokenParams(bool includeTokenCounts);
    bool LogEnable() const;
    void LogEvent(Text eventName);
    void ForceLogEvent(Text eventName);

protected:
    void ClaimInstance() override;

private:
    using Values = std::initializer_list<std::pair<const char*, QZLogger::EventValue>>;

    void PerSec();
    void BeginEvent(void (BehaviorTrackerUtil::*addBlock)());
    void AddBaseSet();
    void AddLaunchSet();
    void AddValues(Values values);
    void SendBase(const char* eventName, Values values);
    void SendLaunch(const char* eventName, Values values = {});
    /// An event about the running level: how far it got and how long it took, its own values, then the tokens that
    /// the attempt plays for.
    void SendLevel(const char* eventName, int progress, int useTime, Values values, bool includeTokenCounts);
    void SendGain(const char* eventName, Text type, Text reason, int amount, Text activityId, Text activityName,
                  int activitySeason, int rewardStage, float currentProgress);

    int _showTrackingLogCount = 2;
    QZLogger::EventParameters _cacheData;

    NV_COMPONENT(BehaviorTrackerUtil, Component)
};

}  // namespace nuvora
