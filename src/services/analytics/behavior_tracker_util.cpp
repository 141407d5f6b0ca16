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
    info = {};
    data = BehaviorTrackerData::Load();
    AppLaunch();
    Timer::LoopAction(this, 1, [this] { PerSec(); }, {.executeOnStart = true});
}

void BehaviorTrackerUtil::PerSec() {
    data.gameTime += 1;
    data.Save();
}

void BehaviorTrackerUtil::BuildBaseData() { BeginEvent(&BehaviorTrackerUtil::AddBaseSet); }

void BehaviorTrackerUtil::BuildLaunchBaseData() { BeginEvent(&BehaviorTrackerUtil::AddLaunchSet); }

void BehaviorTrackerUtil::BeginEvent(void (BehaviorTrackerUtil::*addBlock)()) {
    ++info.eventIdSession;
    Increment(data.eventIdLife);
    data.Save();
    _cacheData.clear();
    try {
        (this->*addBlock)();
    } catch (const std::exception&) {
        // Some of the game is not up yet. The event is still worth sending with what it has.
    }
}

void BehaviorTrackerUtil::AddLaunchSet() {
    AddValue(Key::event_id_life, data.eventIdLife);
    AddValue(Key::event_id_session, info.eventIdSession);
    AddValue(Key::group_id, UserGroupController::Instance().UserGroup());
}

void BehaviorTrackerUtil::AddBaseSet() {
    AddValues({{Key::event_id_life, data.eventIdLife},
               {Key::event_id_session, info.eventIdSession},
               {Key::video_times_level, data.videoTimesLevel}});
    const GameReadings::Player player = GameReadings::OfPlayer();
    AddValues({{Key::diff_curve, player.diffCurve},
               {Key::game_time, CeilToInt(data.gameTime / 60)},
               {Key::start_times_life, data.startTimesLife},
               {Key::interstitial_times_life, data.interstitialTimesLife},
               {Key::video_times_life, data.videoTimesLife},
               {Key::level_no, player.levelIndex + 1},
               {Key::level_num, player.levelIndexLog},
               {Key::level_id, player.levelName},
               {Key::level_version, player.levelVersion},
               {Key::coins_increase_life, data.coinsIncreaseLife},
               {Key::coins_decrease_life, data.coinsDecreaseLife},
               {Key::current_coins, player.coins},
               {Key::current_hole, player.holes},
               {Key::current_hammer, player.hammers},
               {Key::current_toolbox, player.magnets},
               {Key::current_lives, player.lives},
               {Key::life_duration, player.infiniteLifeSeconds},
               {Key::group_id, UserGroupController::Instance().UserGroup()},
               {Key::start_times_level, data.startTimesLevel},
               {Key::user_language, player.language},
               {Key::local_country_code, UserInfoCache::Instance().regionInfo.name},
               {Key::use_props_times_level, data.toolTimesLevel},
               {Key::is_no_ads, player.noAds}});
    const GameReadings::Memory memory = GameReadings::OfMemory();
    AddValues(
        {{Key::is_low_mem, memory.isLow}, {Key::cur_pss, memory.appMb}, {Key::sys_available_ram, memory.availableMb}});
    const GameReadings::Ads ads = GameReadings::OfAds();
    AddValues({{Key::cur_video_cache, ads.videosReady},
               {Key::cur_interstitial_cache, ads.interstitialsReady},
               {Key::history_video_cache, ads.videosLoaded},
               {Key::history_interstitial_cache, ads.interstitialsLoaded}});
}

void BehaviorTrackerUtil::AddValue(Text key, QZLogger::EventValue value) {
    if (_cacheData.contains(key)) return Log::Error("An item with the same key has already been added. Key: {}", key);
    _cacheData[key] = std::move(value);
}

void BehaviorTrackerUtil::AddValues(Values values) {
    for (const auto& [key, value] : values) AddValue(key, value);
}

void BehaviorTrackerUtil::AddActivityTrackingParams(const IActivityTrackingContext* activity,
                                                    std::optional<int> currentProgress) {
    if (!activity) return;
    AddValues({{Key::activity_name, activity->ActivityName()},
               {Key::activity_id, activity->ActivityId()},
               {Key::activity_season, activity->ActivitySeason()},
               {Key::current_progress, currentProgress ? *currentProgress : activity->CurrentToken()}});
}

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

void BehaviorTrackerUtil::AddLevelRankingTokenParams(bool includeTokenCounts) {
    const GameReadings::Tokens tokens = GameReadings::OfTokens();
    if (includeTokenCounts) {
        AddValues({{Key::start_current_ranking_token, tokens.collected}, {Key::level_ranking_token, tokens.target}});
    }
    AddValue(Key::is_streak_multiplier, tokens.multiplier);
}

bool BehaviorTrackerUtil::LogEnable() const { return SaveDataHelper::Load(kLogEnableKey, true); }

void BehaviorTrackerUtil::LogEvent(Text eventName) {
    if (LogEnable()) ForceLogEvent(eventName);
}

void BehaviorTrackerUtil::ForceLogEvent(Text eventName) {
    if (Host::Find<LoggerLibrary>()) QZLogger::QZLoggerSDK::Instance().LogEvent(eventName, _cacheData);
    if (!DebuggerUtil::Debugger::IsInstantiated()) return;
    DebuggerUtil::Debugger::ShowBehaviorTrackInfo("[" + std::string(eventName) + "]",
                                                  "Params: " + QZLogger::ToWireText(_cacheData));
}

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
