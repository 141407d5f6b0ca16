/*
 * Runs one simulated opponent as a chain of judgements, each of which may raise its score. While
 * the game runs, a timer rings for the next judgement, and OnTimerEnd judges, saves and sets
 * another. After a gap, SyncTimeAndScore replays the judgements that the missed time would have
 * held and then goes back to the timer. Both paths count from the saved last_update_timestamp, and
 * the strategy decides on a fresh snapshot of robot, player and league each time.
 */
#include "liveops/leaderboard/robot.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "foundation/core/save_data_helper.h"
#include "foundation/core/timer.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/framework/service_time_controller.h"
#include "liveops/leaderboard/robot_draws.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"

namespace nuvora {
namespace {

int64_t Now() { return ServiceTimeController::Instance().GetCurUtcSecond(); }

/// Saturates, since a saved moment may be damaged.
int64_t SecondsSince(int64_t moment) {
    int64_t seconds = 0;
    return __builtin_sub_overflow(Now(), moment, &seconds) ? std::numeric_limits<int64_t>::max() : seconds;
}

// A robot catches up one judgement at a time, and a judgement takes at least a second. A damaged save, or a clock set
// far ahead, must not make that endless: what lies beyond this many seconds of catching up is skipped.
constexpr int64_t kLongestCatchUp = 100'000;

}  // namespace

std::string Robot::MakeId(TypeOfActivity type, const std::string& userName, const std::string& pictureUrl) {
    return fmt::format("{0}_{1}_{2}", EnumName(type), userName, pictureUrl);
}

void Robot::InitNew(TypeOfActivity type, const std::string& userName, const std::string& pictureUrl,
                    const std::string& frameUrl, const RobotModel& robotModel, int64_t startTime, int64_t endTime) {
    // Drawn once for both fields: a RandomStart robot counts as started only when its score is
    // above its initial score.
    const int score = DrawBetween(robotModel.initial_score_lower, robotModel.initial_score_upper);
    _type = type;
    _robotDataModel = {.robot_id = MakeId(type, userName, pictureUrl),
                       .start_timestamp = startTime,
                       .last_update_timestamp = startTime,
                       .end_timestamp = endTime,
                       .robot_info = {userName, pictureUrl, frameUrl},
                       .score = score,
                       .initial_score = score,
                       .robot_model = robotModel};
    _strategy = RobotStrategy(robotModel);
    Save();
    StartTimer(DrawJudgingDuration());
}

bool Robot::InitFromLocal(TypeOfActivity type, const std::string& id) {
    const json::Origin origin("the save " + id);
    const auto saved = TryParseJson<RobotDataModel>(SaveDataHelper::Load<std::string>(id));
    if (!saved) return false;
    _type = type;
    _robotDataModel = *saved;
    // The type and the strategy must be in place before the catch-up, since its judgements use
    // both.
    _strategy = RobotStrategy(saved->robot_model);
    SyncTimeAndScore();
    return true;
}

void Robot::SyncTimeAndScore() {
    const int64_t until = std::min(Now(), _robotDataModel.end_timestamp);
    int64_t& last = _robotDataModel.last_update_timestamp;
    // Puts the last update within the 100,000 seconds before `until`. With `until` at 1,000,000, a
    // last update of 0 becomes 900,000, and one in the future is pulled back to `until`. The inner
    // max keeps the subtraction from overflowing when the end is damaged.
    last = std::clamp(last, std::max(until, std::numeric_limits<int64_t>::min() + kLongestCatchUp) - kLongestCatchUp,
                      until);
    // The draw that no longer fits is handed to the timer and not drawn anew. From 100 until 130
    // with draws of 10, 12 and 15, it judges at 110 and 122, and the next judgement is due at 137.
    int duration = DrawJudgingDuration();
    for (; last + duration < until; duration = DrawJudgingDuration()) {
        Judge();
        last += duration;
    }
    Save();
    StartTimer(duration);
}

void Robot::SetFrameUrl(const std::string& frameUrl, int count) {
    _robotDataModel.robot_info.frame_url = frameUrl;
    _robotDataModel.robot_info.tokenLeaderboard_Frame_count = count;
    Save();
}

void Robot::ClearData() {
    // Cancelled before the delete, because OnTimerEnd would write the record back.
    Timer::Cancel(_delayTimer);
    SaveDataHelper::Delete(_robotDataModel.robot_id);
}

void Robot::DebugRunSeconds(float seconds) {
    // 25 seconds with draws of 10 leave 15, 5 and then -5, which makes two judgements.
    for (double left = seconds; (left -= DrawJudgingDuration()) > 0;) Judge();
    Save();
}

void Robot::DebugPauseTimer(bool isPause) {
    if (isPause) return Timer::Pause(_delayTimer);
    // Resuming is a catch-up: the paused seconds count as time that passed.
    SyncTimeAndScore();
}

int Robot::DrawJudgingDuration() const {
    const RobotModel& model = _robotDataModel.robot_model;
    // At least one second, or a configured 0 would keep the loop in SyncTimeAndScore from ever
    // advancing.
    return std::max(1, DrawBetween(model.judging_duration_lower, model.judging_duration_upper));
}

RobotSituation Robot::Situation() const {
    const ActivityController& activities = ActivityController::Instance();
    RobotSituation situation{_robotDataModel.score, _robotDataModel.initial_score,
                             SecondsSince(_robotDataModel.start_timestamp)};
    if (const auto own = std::dynamic_pointer_cast<RobotActivityBase>(activities.TryGetOpenedActivity(_type))) {
        situation.playerScore = own->CurrentToken();
    }
    // Looked up whatever the robot's own event is, so an open league also sets the normal step of
    // robots in other events.
    const auto league = activities.TryGetOpenedActivity<TokenLeaderboardActivity>();
    if (const TokenLeaderboardLeagueTierModel* tier = league ? league->CurrentLeagueTierModel() : nullptr) {
        situation.league = {tier->enable_streak_multiplier, tier->TokensPerLevel()};
    }
    return situation;
}

void Robot::Judge() {
    const RobotSituation situation = Situation();
    if (!_strategy.JudgeMoveForwardOrNot(situation)) return;
    // Added as a double, so that a large score plus a large step cannot overflow an int before the
    // cap. At 95 with a step of 12 and a cap of 100, the robot ends at 100.
    const double score = situation.score;
    _robotDataModel.score = std::min(TruncateToInt(score + _strategy.JudgeScoreIncreaseCount(situation)),
                                     _robotDataModel.robot_model.final_score_upper);
}

void Robot::StartTimer(int duration) {
    // Counted from the last update and not from now, so after a catch-up only the rest of the
    // interval is waited for. A judgement due at the end or later is not scheduled.
    const int64_t due = _robotDataModel.last_update_timestamp + duration;
    const int64_t wait = due - Now();
    if (due >= _robotDataModel.end_timestamp || wait <= 0) return;
    Timer::Cancel(_delayTimer);
    _delayTimer = Timer::DelayAction(this, static_cast<float>(wait), [this] { OnTimerEnd(); });
}

void Robot::OnTimerEnd() {
    // Game time stands still in the background, so the timer may ring after the race is over.
    if (Now() >= _robotDataModel.end_timestamp) return SyncTimeAndScore();
    Judge();
    // The moment of the ring, not the moment it was due, starts the next interval, so a late ring
    // is not made up for with extra judgements.
    _robotDataModel.last_update_timestamp = Now();
    Save();
    StartTimer(DrawJudgingDuration());
}

void Robot::Save() const { SaveDataHelper::Save(_robotDataModel.robot_id, ToJsonText(_robotDataModel)); }

}  // namespace nuvora
