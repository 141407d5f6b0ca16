/*
 * Assembles analytics events one at a time in `_cacheData` and hands them to the logger.
 * `BeginEvent` raises the event ids, empties the cache and adds one of two common sets; the `Add`
 * helpers append the event's own parameters, and `LogEvent` or `ForceLogEvent` sends the result.
 * These steps must keep that order, with no other event begun in between, since all events share
 * the one cache. Lasting counters live in `data` and are saved as events begin and as each second
 * of play is counted, while `info` restarts on launch.
 */
#include "services/analytics/behavior_tracker_util.h"

#include "devtools/overlay/debugger.h"
#include "engine/scene/register.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/timer.h"
#include "foundation/core/user_group_controller.h"
#include "platform/host.h"
#include "platform/log.h"
#include "services/analytics/behavior_param_keys.h"
#include "services/analytics/game_readings.h"
#include "services/logger/qz_logger_sdk.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

using Key = BehaviorParamKeys;

constexpr const char* kLogEnableKey = "B_LogEnable";

}  // namespace

NV_REGISTER(BehaviorTrackerUtil)

void BehaviorTrackerUtil::ClaimInstance() {
    ComponentSingleton::ClaimInstance();
    // An event may come before `OnLaunch`, and every event saves the record.
    data = BehaviorTrackerData::Load();
}

void BehaviorTrackerUtil::OnLaunch() {
    // Both records are set up before `AppLaunch`, which already raises an id in each. Resetting
    // them after it would lose that step.
    info = {};
    data = BehaviorTrackerData::Load();
    AppLaunch();
    // The interval must match the 1 that `PerSec` adds, or `gameTime` would no longer be in
    // seconds.
    Timer::LoopAction(this, 1, [this] { PerSec(); }, {.executeOnStart = true});
}

void BehaviorTrackerUtil::PerSec() {
    data.gameTime += 1;
    data.Save();
}

void BehaviorTrackerUtil::BuildBaseData() { BeginEvent(&BehaviorTrackerUtil::AddBaseSet); }

void BehaviorTrackerUtil::BuildLaunchBaseData() { BeginEvent(&BehaviorTrackerUtil::AddLaunchSet); }

// The ids are raised and saved before logging is checked, so an event that is not sent leaves a
// gap in the numbering.
void BehaviorTrackerUtil::BeginEvent(void (BehaviorTrackerUtil::*addBlock)()) {
    Increment(info.eventIdSession);
    Increment(data.eventIdLife);
    data.Save();
    // Without this, `AddValue` would refuse the keys left from the previous event and keep their
    // old values.
    _cacheData.clear();
    // What was added before an exception stays in the cache, and the rest of the set is missing.
    try {
        (this->*addBlock)();
    } catch (const std::exception&) {
        // Some of the game is not up yet. The event is still worth sending with what it has.
    }
}

// The group comes last, so both ids are already in if looking it up throws.
void BehaviorTrackerUtil::AddLaunchSet() {
    AddValue(Key::event_id_life, data.eventIdLife);
    AddValue(Key::event_id_session, info.eventIdSession);
    AddValue(Key::group_id, UserGroupController::Instance().UserGroup());
}

void BehaviorTrackerUtil::AddBaseSet() {
    using Player = GameReadings::Player;
    AddValues({{Key::event_id_life, data.eventIdLife},
               {Key::event_id_session, info.eventIdSession},
               {Key::video_times_level, data.videoTimesLevel}});
    // Passed as functions and called one by one, so a reading that throws leaves those before it
    // in place; in a list of plain values it would lose them all. `game_time` is in minutes,
    // rounded up, so 61 seconds gives 2. `level_no` counts from 1, so index 0 is sent as 1.
    AddReadings({{Key::diff_curve, Player::DiffCurve},
                 {Key::game_time, [this] { return CeilToInt(data.gameTime / 60); }},
                 {Key::start_times_life, [this] { return data.startTimesLife; }},
                 {Key::interstitial_times_life, [this] { return data.interstitialTimesLife; }},
                 {Key::video_times_life, [this] { return data.videoTimesLife; }},
                 {Key::level_no, [] { return Player::LevelIndex() + 1; }},
                 {Key::level_num, Player::LevelIndexLog},
                 {Key::level_id, Player::LevelName},
                 {Key::level_version, Player::LevelVersion},
                 {Key::coins_increase_life, [this] { return data.coinsIncreaseLife; }},
                 {Key::coins_decrease_life, [this] { return data.coinsDecreaseLife; }},
                 {Key::current_coins, Player::Coins},
                 {Key::current_hole, Player::Holes},
                 {Key::current_hammer, Player::Hammers},
                 {Key::current_toolbox, Player::Magnets},
                 {Key::current_lives, Player::Lives},
                 {Key::life_duration, Player::InfiniteLifeSeconds},
                 {Key::group_id, [] { return UserGroupController::Instance().UserGroup(); }},
                 {Key::start_times_level, [this] { return data.startTimesLevel; }},
                 {Key::user_language, Player::Language},
                 {Key::local_country_code, [] { return UserInfoCache::Instance().regionInfo.name; }},
                 {Key::use_props_times_level, [this] { return data.toolTimesLevel; }},
                 {Key::is_no_ads, Player::NoAds}});
    // Reached only when every reading above succeeded, so an event from early in the run can lack
    // the memory and ad values too.
    const GameReadings::Memory memory = GameReadings::OfMemory();
    AddValues(
        {{Key::is_low_mem, memory.isLow}, {Key::cur_pss, memory.appMb}, {Key::sys_available_ram, memory.availableMb}});
    const GameReadings::Ads ads = GameReadings::OfAds();
    AddValues({{Key::cur_video_cache, ads.videosReady},
               {Key::cur_interstitial_cache, ads.interstitialsReady},
               {Key::history_video_cache, ads.videosLoaded},
               {Key::history_interstitial_cache, ads.interstitialsLoaded}});
}

void BehaviorTrackerUtil::AddReadings(Readings readings) {
    for (const auto& [key, read] : readings) AddValue(key, read());
}

// The first value of a key wins: a repeated key is logged as an error and dropped, so an event
// cannot override a parameter of its common set.
void BehaviorTrackerUtil::AddValue(Text key, QZLogger::EventValue value) {
    if (_cacheData.contains(key)) return Log::Error("An item with the same key has already been added. Key: {}", key);
    _cacheData[key] = std::move(value);
}

void BehaviorTrackerUtil::AddValues(Values values) {
    for (const auto& [key, value] : values) AddValue(key, value);
}

void BehaviorTrackerUtil::AddActivityTrackingParams(const IActivityTrackingContext* activity,
                                                    std::optional<int> currentProgress) {
    // A null activity adds nothing, and the event goes on without these keys.
    if (!activity) return;
    AddValues({{Key::activity_name, activity->ActivityName()},
               {Key::activity_id, activity->ActivityId()},
               {Key::activity_season, activity->ActivitySeason()},
               {Key::current_progress, currentProgress ? *currentProgress : activity->CurrentToken()}});
}

// Adds the current rank and tier itself, so its caller must not add them as the page events do.
void BehaviorTrackerUtil::AddGetActivityTokenParams(Activity activity, int amount) {
    AddActivityTrackingParams(&activity);
    AddValues({{Key::amount, amount},
               {Key::current_token, activity.CurrentToken()},
               {Key::before_rank, activity.BeforeRank()},
               {Key::current_rank, activity.CurrentRank()},
               {Key::current_tier, activity.CurrentTier()}});
}

void BehaviorTrackerUtil::AddFinishActivityParams(Activity activity) {
    AddActivityTrackingParams(&activity);
    AddValues({{Key::final_score, activity.FinalScore()},
               {Key::final_rank, activity.FinalRank()},
               {Key::ranking_tier_from, activity.RankingTierFrom()},
               {Key::ranking_tier_to, activity.RankingTierTo()}});
}

// `includeTokenCounts` governs only the two counts; the multiplier is added in both cases.
void BehaviorTrackerUtil::AddLevelRankingTokenParams(bool includeTokenCounts) {
    const GameReadings::Tokens tokens = GameReadings::OfTokens();
    if (includeTokenCounts) {
        AddValues({{Key::start_current_ranking_token, tokens.collected}, {Key::level_ranking_token, tokens.target}});
    }
    AddValue(Key::is_streak_multiplier, tokens.multiplier);
}

// Logging counts as on when no choice is saved. The setting is read for each event, so a change
// applies from the next one.
bool BehaviorTrackerUtil::LogEnable() const { return SaveDataHelper::Load(kLogEnableKey, true); }

void BehaviorTrackerUtil::LogEvent(Text eventName) {
    if (LogEnable()) ForceLogEvent(eventName);
}

// Bypasses the logging switch. The debugger shows the event even when no logger library is found,
// which lets events be inspected without one.
void BehaviorTrackerUtil::ForceLogEvent(Text eventName) {
    if (Host::Find<LoggerLibrary>()) QZLogger::QZLoggerSDK::Instance().LogEvent(eventName, _cacheData);
    if (!DebuggerUtil::Debugger::IsInstantiated()) return;
    DebuggerUtil::Debugger::ShowBehaviorTrackInfo("[" + std::string(eventName) + "]",
                                                  "Params: " + QZLogger::ToWireText(_cacheData));
}

// The caller's `values` are worked out before this body runs, so readings among them precede the
// new event ids and are not covered by the `try` in `BeginEvent`.
void BehaviorTrackerUtil::SendBase(const char* eventName, Values values) {
    BuildBaseData();
    AddValues(values);
    LogEvent(eventName);
}

void BehaviorTrackerUtil::SendLaunch(const char* eventName, Values values) {
    BuildLaunchBaseData();
    AddValues(values);
    LogEvent(eventName);
}

}  // namespace nuvora
