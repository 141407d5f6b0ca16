// The catalogue of events: each one's own parameters, in wire order.
#include "base/math.h"
#include "base/strings.h"
#include "platform/time.h"
#include "services/analytics/behavior_event_keys.h"
#include "services/analytics/behavior_param_keys.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/analytics/game_readings.h"

namespace nuvora {
namespace {

using Name = BehaviorEventKeys;
using Key = BehaviorParamKeys;

// The `type` that both `GetCoins` and `UseCoins` send, so coins gained and coins spent carry the
// same label; props pass in a type of their own.
constexpr const char* kCoins = "coins";

// Rounds up, so 3.2 seconds since the start is sent as 4.
int SecondsSinceStart() { return CeilToInt(Time::Real()); }

}  // namespace

// The notification data is parsed as a number, and -1 stands in when it does not parse, so
// `push_info` is in the event either way. The argument is worked out before `SendLaunch` raises
// the event ids.
void BehaviorTrackerUtil::AppLaunch() {
    SendLaunch(Name::app_launch, {{Key::push_info, ParseInt(GameReadings::LaunchNotificationData()).value_or(-1)}});
}

// Takes the steps of `SendLaunch` by hand because the last one differs: a success is sent even
// with logging switched off, a failure only with it on. The event ids have risen by then in both
// cases, so a failure that is held back still uses up its number.
void BehaviorTrackerUtil::LoginResult(bool result, Text reason) {
    BuildLaunchBaseData();
    // `login_time` is rounded to the nearest second and sent as a float, so 3.2 goes out as 3,
    // while the `use_time` of the launch events is rounded up and sent as an integer.
    AddValues({{Key::result, result},
               {Key::reason, reason},
               {Key::login_time, static_cast<float>(RoundToInt(Time::Real()))}});
    if (result || LogEnable()) ForceLogEvent(Name::login_result);
}

// `result` is derived from the text: an empty campaign value is reported as false and any other as
// true.
void BehaviorTrackerUtil::GetAdjustInfo(Text campaignValue) {
    SendLaunch(Name::get_adjust_info, {{Key::result, !campaignValue.empty()},
                                       {Key::campaign_value, campaignValue},
                                       {Key::use_time, SecondsSinceStart()}});
}

// `use_time` is the clock reading since the start at the moment of the call, not the length of the
// update. In the level events the caller supplies it instead.
void BehaviorTrackerUtil::UpdateCampaignConfig(Text campaignValue, Text campaignConfig) {
    SendLaunch(Name::update_campaign_config, {{Key::campaign_value, campaignValue},
                                              {Key::campaign_config, campaignConfig},
                                              {Key::use_time, SecondsSinceStart()}});
}

void BehaviorTrackerUtil::MaxInitResult(bool result) { SendLaunch(Name::max_init_result, {{Key::result, result}}); }

// Sends the launch set alone, as the event has no parameters of its own.
void BehaviorTrackerUtil::RequestAtt() { SendLaunch(Name::request_att); }

void BehaviorTrackerUtil::ShowAtt() { SendLaunch(Name::show_att); }

void BehaviorTrackerUtil::IdfaResult(bool result) { SendLaunch(Name::idfa_result, {{Key::result, result}}); }

// Limited by `_showTrackingLogCount`: with 2 left, two calls send an event and the third returns
// at once, before the event ids are raised.
void BehaviorTrackerUtil::ShowTracking(int status) {
    if (_showTrackingLogCount <= 0) return;
    // Lowered before sending, so a call uses up its turn even if logging is switched off and
    // nothing goes out.
    --_showTrackingLogCount;
    SendLaunch(Name::show_tracking, {{Key::status, status}});
}

void BehaviorTrackerUtil::ShowPage(Text from, Text url) {
    SendBase(Name::show_page, {{Key::from, from}, {Key::url, url}});
}

void BehaviorTrackerUtil::ClickPage(Text action, Text clickResult, Text url) {
    SendBase(Name::click_page, {{Key::action, action}, {Key::click_result, clickResult}, {Key::url, url}});
}

// The base set reports `startTimesLevel` as it stands at the call. Nothing here raises it, so the
// caller decides whether this start is already counted.
void BehaviorTrackerUtil::StartLevel(Text from) { SendBase(Name::start_level, {{Key::from, from}}); }

// Asks `SendLevel` to leave out the two ranking token counts, which the other users of that method
// include. The streak multiplier is sent all the same.
void BehaviorTrackerUtil::ClearLevel(int progress, int useTime, int usePropsNum, int clearBoxNum, int videoReviveTimes,
                                     int reviveTimes, int boxNum, int maxComboNum) {
    SendLevel(Name::clear_level, progress, useTime,
              {{Key::use_props_num, usePropsNum},
               {Key::clear_box_num, clearBoxNum},
               {Key::video_revive_times, videoReviveTimes},
               {Key::revive_times, reviveTimes},
               {Key::box_num, boxNum},
               {Key::banner_shown_times, GameReadings::OfLevel().tickersShown},
               {Key::max_combo_num, maxComboNum}},
              /*includeTokenCounts=*/false);
}

void BehaviorTrackerUtil::LevelFailed(int progress, int useTime, Text endReason, int usePropsNum, int clearBoxNum,
                                      int videoReviveTimes, int reviveTimes, int boxNum, int maxComboNum) {
    // Read once, so the phase and the ticker count come from the same reading. `SendLevel` takes a
    // reading of its own for `level_use_time`.
    const GameReadings::Level level = GameReadings::OfLevel();
    SendLevel(Name::level_failed, progress, useTime,
              {{Key::end_reason, endReason},
               {Key::use_props_num, usePropsNum},
               {Key::clear_box_num, clearBoxNum},
               {Key::video_revive_times, videoReviveTimes},
               {Key::revive_times, reviveTimes},
               {Key::box_num, boxNum},
               {Key::max_combo_num, maxComboNum},
               {Key::diff_phase, level.phase},
               {Key::banner_shown_times, level.tickersShown}},
              /*includeTokenCounts=*/true);
}

// Has the parameters of `ShowRevivePage` and `type` besides. The wire order differs too:
// `diff_phase` stands before `revive_type` here and after it there, so a list copied from one to
// the other would change the order.
void BehaviorTrackerUtil::ReviveLevel(int progress, int useTime, Text endReason, int usePropsNum, int clearBoxNum,
                                      Text type, int boxNum, int reviveTimes, Text reviveType, int maxComboNum) {
    const GameReadings::Level level = GameReadings::OfLevel();
    SendLevel(Name::revive_level, progress, useTime,
              {{Key::end_reason, endReason},
               {Key::use_props_num, usePropsNum},
               {Key::clear_box_num, clearBoxNum},
               {Key::type, type},
               {Key::box_num, boxNum},
               {Key::revive_times, reviveTimes},
               {Key::diff_phase, level.phase},
               {Key::revive_type, reviveType},
               {Key::banner_shown_times, level.tickersShown},
               {Key::max_combo_num, maxComboNum}},
              /*includeTokenCounts=*/true);
}

// Reports the page being shown, and `reviveTimes` goes out as the caller counted it. The long run
// of neighbouring `int` arguments means that two swapped counts still compile, so check a call
// against this order.
void BehaviorTrackerUtil::ShowRevivePage(int progress, int useTime, Text endReason, int usePropsNum, int clearBoxNum,
                                         int boxNum, int reviveTimes, Text reviveType, int maxComboNum) {
    const GameReadings::Level level = GameReadings::OfLevel();
    SendLevel(Name::show_revive_page, progress, useTime,
              {{Key::end_reason, endReason},
               {Key::use_props_num, usePropsNum},
               {Key::clear_box_num, clearBoxNum},
               {Key::box_num, boxNum},
               {Key::revive_times, reviveTimes},
               {Key::revive_type, reviveType},
               {Key::diff_phase, level.phase},
               {Key::banner_shown_times, level.tickersShown},
               {Key::max_combo_num, maxComboNum}},
              /*includeTokenCounts=*/true);
}

// The caller gives only what concerns the ticker, while progress, seconds, boxes and phase come
// from a single reading of the level. It goes through `SendBase`, so it adds `level_use_time`
// itself and carries no ranking tokens.
void BehaviorTrackerUtil::ShowScrollingTicker(Text scrollId, int idleTime, int triggerInLevel, int triggerInSession) {
    const GameReadings::Level level = GameReadings::OfLevel();
    SendBase(Name::scrolling_ticker_banner, {{Key::progress, level.progress},
                                             {Key::level_use_time, level.activeSeconds},
                                             {Key::clear_box_num, level.boxesCleared},
                                             {Key::box_num, level.boxCount},
                                             {Key::diff_phase, level.phase},
                                             {Key::idle_duration, idleTime},
                                             {Key::banner_id, scrollId},
                                             {Key::trigger_index_level, triggerInLevel},
                                             {Key::trigger_index_session, triggerInSession}});
}

// Takes every value of its own from the caller, even `levelUseTime` and `diffPhase`, which other
// level events read for themselves. The trigger indexes are sent as given; the session counter in
// `info` is neither read nor raised here.
void BehaviorTrackerUtil::StagingClear(int progress, int useTime, int levelUseTime, int clearBoxNum, int boxNum,
                                       Text diffPhase, int triggerIndexLevel, int triggerIndexSession) {
    SendBase(Name::staging_clear, {{Key::progress, progress},
                                   {Key::use_time, useTime},
                                   {Key::level_use_time, levelUseTime},
                                   {Key::clear_box_num, clearBoxNum},
                                   {Key::box_num, boxNum},
                                   {Key::diff_phase, diffPhase},
                                   {Key::trigger_index_level, triggerIndexLevel},
                                   {Key::trigger_index_session, triggerIndexSession}});
}

// Does not touch `interstitialTimesLife`. The base set sends that counter as it stands, so whether
// it includes this interstitial depends on whether the caller raised it before the call.
void BehaviorTrackerUtil::ImpInterstitial(Text adsPlatform, double perValue) {
    SendBase(Name::imp_interstitial, {{Key::ads_platform, adsPlatform}, {Key::per_value, perValue}});
}

void BehaviorTrackerUtil::CompleteInterstitial(Text adsPlatform, double perValue) {
    SendBase(Name::complete_interstitial, {{Key::ads_platform, adsPlatform}, {Key::per_value, perValue}});
}

// Differs from `CompleteVideo` in the event name alone, so a parameter added to one belongs in the
// other if the two events are to stay comparable. The video counters in the base set are sent as
// they stand at the call.
void BehaviorTrackerUtil::ImpVideo(Text adsPlatform, Text adsType, double perValue, Text scene) {
    SendBase(
        Name::imp_video,
        {{Key::ads_platform, adsPlatform}, {Key::ads_type, adsType}, {Key::per_value, perValue}, {Key::scene, scene}});
}

void BehaviorTrackerUtil::CompleteVideo(Text adsPlatform, Text adsType, double perValue, Text scene) {
    SendBase(
        Name::complete_video,
        {{Key::ads_platform, adsPlatform}, {Key::ads_type, adsType}, {Key::per_value, perValue}, {Key::scene, scene}});
}

void BehaviorTrackerUtil::ShouldShowAds(bool result, Text reason, Text adsType) {
    SendBase(Name::should_show_ads, {{Key::result, result}, {Key::reason, reason}, {Key::ads_type, adsType}});
}

// Uses the launch set, so it needs no player or level readings. The wire order is not the argument
// order: `floor` follows `ad_unit`, and `per_value` follows `phase`. `floor` and `perValue` are
// neighbouring doubles, so swapping them in a call compiles without complaint.
void BehaviorTrackerUtil::AdFlowGroup(Text action, Text adType, Text adUnit, int baseIndex, Text phase, bool result,
                                      int64_t callbackTime, double floor, double perValue, Text currentCacheStatus,
                                      Text configSource) {
    SendLaunch(Name::ad_flow_group, {{Key::action, action},
                                     {Key::ad_type, adType},
                                     {Key::ad_unit, adUnit},
                                     {Key::floor, floor},
                                     {Key::base_index, baseIndex},
                                     {Key::phase, phase},
                                     {Key::per_value, perValue},
                                     {Key::result, result},
                                     {Key::callback_time, callbackTime},
                                     {Key::current_cache_status, currentCacheStatus},
                                     {Key::config_source, configSource}});
}

// Success and failure take the same path and differ in `result` and `reason`. The single `price`
// goes out under the key `prices`.
void BehaviorTrackerUtil::BuyIap(bool result, Text reason, double price, Text productId, Text scene, Text type) {
    SendBase(Name::buy_iap, {{Key::result, result},
                             {Key::reason, reason},
                             {Key::prices, price},
                             {Key::product_id, productId},
                             {Key::scene, scene},
                             {Key::type, type}});
}

// Built step by step rather than through `SendBase`, because the activity's parameters are
// appended by a helper between the event's own values and the sending. A given `currentProgress`
// replaces the activity's token count, and a given 0 counts as given.
void BehaviorTrackerUtil::ShowActivityPage(Text from, Text pageType, Activity activity,
                                           std::optional<int> currentProgress) {
    // Must come first: it empties the shared cache, so a value added earlier would be lost. The
    // activity is read only after this, outside the `try` in `BeginEvent`, so an exception from
    // one of its methods reaches the caller.
    BuildBaseData();
    AddValues({{Key::from, from},
               {Key::page_type, pageType},
               {Key::current_tier, activity.CurrentTier()},
               {Key::current_rank, activity.CurrentRank()}});
    AddActivityTrackingParams(&activity, currentProgress);
    LogEvent(Name::show_activity_page);
}

void BehaviorTrackerUtil::ClickActivityPage(Text action, Text from, Text pageType, Activity activity) {
    BuildBaseData();
    AddValues({{Key::action, action},
               {Key::from, from},
               {Key::page_type, pageType},
               {Key::current_tier, activity.CurrentTier()},
               {Key::current_rank, activity.CurrentRank()}});
    // Adds name, id, season and progress last, which keeps them behind the page's own parameters
    // in the wire order.
    AddActivityTrackingParams(&activity);
    LogEvent(Name::click_actvity_page);
}

// `result` tells a successful join from a failed one, and both are sent. The tier is read at the
// call, so a join that changes it shows the new tier only if the activity has been updated by
// then.
void BehaviorTrackerUtil::JoinActivity(bool result, Text from, Activity activity) {
    BuildBaseData();
    AddValues({{Key::result, result}, {Key::from, from}, {Key::current_tier, activity.CurrentTier()}});
    AddActivityTrackingParams(&activity);
    LogEvent(Name::join_activity);
}

void BehaviorTrackerUtil::ClaimActivityReward(int rewardStage, Text reason, Activity activity,
                                              std::optional<int> currentProgress) {
    BuildBaseData();
    // The stage is sent as text, so 3 goes out as "3". `SendGain` does the same, and the two must
    // agree for `reward_stage` to keep one type across events.
    AddValues({{Key::reward_stage, std::to_string(rewardStage)},
               {Key::reason, reason},
               {Key::current_tier, activity.CurrentTier()},
               {Key::final_rank, activity.FinalRank()}});
    AddActivityTrackingParams(&activity, currentProgress);
    LogEvent(Name::claim_activity_reward);
}

// Both ranks are read during this call. A move from rank 8 to 5 therefore shows up only if the
// activity already returns 5 as its current rank and still returns 8 as the one before.
void BehaviorTrackerUtil::GetActivityToken(Activity activity, int amount) {
    BuildBaseData();
    AddGetActivityTokenParams(activity, amount);
    LogEvent(Name::get_activity_token);
}

// The final score, the final rank and both tiers are read at the call, so the activity has to have
// settled them by then. One that does not override these readings reports 0 and empty text.
void BehaviorTrackerUtil::FinishActivity(Activity activity) {
    BuildBaseData();
    AddFinishActivityParams(activity);
    LogEvent(Name::finish_activity);
}

// Shares `SendGain` with `GetCoins`, so a change to the layout there reaches both events.
void BehaviorTrackerUtil::GetProps(Text type, Text reason, int amount, Text activityId, Text activityName,
                                   int activitySeason, int rewardStage, float currentProgress) {
    SendGain(Name::get_props, type, reason, amount, activityId, activityName, activitySeason, rewardStage,
             currentProgress);
}

// `use_time` comes from the caller, but `level_use_time` is read from the level. `toolTimesLevel`,
// which the base set reports, is not raised here.
void BehaviorTrackerUtil::UseProps(int progress, int useTime, Text type) {
    SendBase(Name::use_props, {{Key::progress, progress},
                               {Key::use_time, useTime},
                               {Key::level_use_time, GameReadings::OfLevel().activeSeconds},
                               {Key::type, type}});
}

// Only reports the gain: neither the player's coins nor `coinsIncreaseLife` change here. Both are
// in the base set, so whether they already include `amount` depends on when the caller updates
// them.
void BehaviorTrackerUtil::GetCoins(Text reason, int amount, Text activityId, Text activityName, int activitySeason,
                                   int rewardStage, float currentProgress) {
    SendGain(Name::get_coins, kCoins, reason, amount, activityId, activityName, activitySeason, rewardStage,
             currentProgress);
}

// Like `GetCoins`, leaves the balance and the lifetime counter alone. `amount` goes out as given,
// with no sign added; the event name is what marks it as spending.
void BehaviorTrackerUtil::UseCoins(Text reason, int amount) {
    SendBase(Name::use_coins, {{Key::type, kCoins}, {Key::reason, reason}, {Key::amount, amount}});
}

// Fixes the wire order of the level events: the base set, progress and times, the event's own
// values, then the ranking tokens. `AddValue` keeps the first value of a key, so an entry in
// `values` that repeats `progress`, `use_time` or `level_use_time` is logged as an error and
// dropped.
void BehaviorTrackerUtil::SendLevel(const char* eventName, int progress, int useTime, Values values,
                                    bool includeTokenCounts) {
    BuildBaseData();
    AddValues({{Key::progress, progress},
               {Key::use_time, useTime},
               {Key::level_use_time, GameReadings::OfLevel().activeSeconds}});
    AddValues(values);
    AddLevelRankingTokenParams(includeTokenCounts);
    LogEvent(eventName);
}

// Common path of the coin and prop gains. The base set comes first, then what was gained and why,
// then the activity if there is one, and the stage and progress at the end.
void BehaviorTrackerUtil::SendGain(const char* eventName, Text type, Text reason, int amount, Text activityId,
                                   Text activityName, int activitySeason, int rewardStage, float currentProgress) {
    BuildBaseData();
    AddValues({{Key::type, type}, {Key::reason, reason}, {Key::amount, amount}});
    // An empty id means the gain belongs to no activity: all three activity keys are left out, and
    // a name or season passed along with it is ignored.
    if (!activityId.empty()) {
        AddValues({{Key::activity_id, activityId},
                   {Key::activity_name, activityName},
                   {Key::activity_season, activitySeason}});
    }
    // Sent with or without an activity, so callers outside one still have to pass values for them.
    // `current_progress` is a float here, while the activity events send an integer under that
    // key.
    AddValues({{Key::reward_stage, std::to_string(rewardStage)}, {Key::current_progress, currentProgress}});
    LogEvent(eventName);
}

// This and the three resource events below use the launch set, so they need no player, level or ad
// readings. `result` and `reason` carry the caller's decision, and a negative one is sent too.
void BehaviorTrackerUtil::TrackShouldUpdateResourceEvent(Text resource, Text cacheResource, bool result, Text reason) {
    SendLaunch(Name::should_update_resource, {{Key::resource, resource},
                                              {Key::cache_resource, cacheResource},
                                              {Key::result, result},
                                              {Key::reason, reason}});
}

void BehaviorTrackerUtil::TrackStartUpdateResourceEvent(Text resource, Text downloadTiming) {
    SendLaunch(Name::start_update_resource, {{Key::resource, resource}, {Key::download_timing, downloadTiming}});
}

// `duration` is measured by the caller and sent unchanged. No start time is kept from
// `TrackStartUpdateResourceEvent`, so the two events are tied together only by what they carry,
// such as `resource`.
void BehaviorTrackerUtil::TrackEndUpdateResourceEvent(Text resource, bool result, Text reason, Text downloadTiming,
                                                      int duration) {
    SendLaunch(Name::end_update_resource, {{Key::resource, resource},
                                           {Key::result, result},
                                           {Key::reason, reason},
                                           {Key::download_timing, downloadTiming},
                                           {Key::duration, duration}});
}

// `resource` and `downloadTiming` have to be passed again, because the parameters of earlier
// events are gone once a new one begins.
void BehaviorTrackerUtil::TrackApplyUpdateResourceEvent(Text resource, Text downloadTiming) {
    SendLaunch(Name::apply_update_resource, {{Key::resource, resource}, {Key::download_timing, downloadTiming}});
}

}  // namespace nuvora
