/*
 * Runs a one-player ladder from a single saved progress count and a saved set of claimed stages.
 * Rewards are parsed from the saved configuration, cut to a usable ladder, and only then are
 * states set or progress restored. During play AddGotGoal raises the count, and the current stage
 * is worked out from it on demand instead of being stored. Claiming marks a stage, saves and pays;
 * closing waits for rewards that are reached but not claimed.
 */
#include "liveops/framework/single_activity_base.h"

#include <algorithm>

#include "base/math.h"
#include "board/data/player_data_controller.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

// A goal of 5 counts as passed from about 4.9, so an animated value that stops slightly short
// still completes its stage. The remainder can then be slightly negative.
constexpr float kAnimatedGoalSlack = 0.1f;
/// The tower has a floor for every win that its ladder asks for.
constexpr int64_t kMostWinsOfALadder = 100;

// Takes each goal off the progress until one is not met. With goals 3, 5 and 4, a progress of 9
// gives stage 2 with 1 remaining. Above the top, the remainder is what exceeds the whole ladder.
template <class Number>
SingleActivityBase::Place<Number> Climb(const std::vector<SingleRewardConfig>& stages, Number progress, Number slack) {
    SingleActivityBase::Place<Number> place{0, progress};
    for (const SingleRewardConfig& stage : stages) {
        const auto goal = static_cast<Number>(stage.goal);
        if (place.remainProgress < goal - slack) break;
        place = {place.stage + 1, place.remainProgress - goal};
    }
    return place;
}

}  // namespace

SingleActivityBase::SingleActivityBase(TypeOfActivity type)
    : ActivityBase(type), UserData("UserSingleActivityData", type, kActivitySaveFile, SaveDataHelper::kDefaultFile) {}

void SingleActivityBase::InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) {
    ActivityBase::InitNew(config, duration, levelLimit);
    CheckConfig();
    // CheckConfig closes the activity when no stage is usable; setting states or reporting a join
    // after that would treat it as running.
    if (HasBeenClosed()) return;
    SetFirstStates(duration);
    BehaviorTrackerUtil::Instance().JoinActivity(true, "home", *this);
}

void SingleActivityBase::InitFromLocal() {
    // Has to come before the clamp, whose upper limit is the sum of the loaded goals. With no
    // stages loaded that limit is 0 and the progress would be lost.
    CheckConfig();
    // Play never takes the count past the top of the ladder, nor below its foot.
    int top = 0;
    for (const SingleRewardConfig& stage : Stages()) top += stage.goal;
    UserData->Progress = std::clamp(UserData->Progress, 0, top);
    if (!HasBeenClosed()) SetStates(UserBaseData->ActivityLastStates);
}

void SingleActivityBase::CheckConfig() {
    if (Stages().empty()) DeserializeRewardModel(UserBaseData->RewardConfig);
}

void SingleActivityBase::DeserializeRewardModel(const std::string& text) {
    const json::Origin origin("the rewards of " + ActivityName());
    // Text that does not parse gives an empty ladder, so it ends in the same close as a
    // configuration without stages.
    Rewards = TryParseJson<SingleActivityRewardModel>(text).value_or(SingleActivityRewardModel{});
    CutLadder();
    if (Stages().empty()) CloseForLackOfRewards();
}

/// The server's ladder ends before the first stage with a negative goal or one that takes it too high.
void SingleActivityBase::CutLadder() {
    // Wider than a goal, so that adding a very large int cannot overflow before the limit is
    // tested.
    int64_t wins = 0;
    // Adds up the goals as the search moves along. For 40, 50 and 20 the sums are 40, 90 and 110,
    // so the third stage is the first that does not fit.
    const auto fits = [&wins](const SingleRewardConfig& stage) {
        wins += stage.goal;
        return stage.goal >= 0 && wins <= kMostWinsOfALadder;
    };
    const auto end = std::ranges::find_if_not(Rewards.rewards, fits);
    if (end == Rewards.rewards.end()) return;
    Log::Error("[Activity] {} ends before stage {}, whose goal of {} is not within {} wins", ActivityName(),
               end - Rewards.rewards.begin(), end->goal, kMostWinsOfALadder);
    // Later stages go too, since their goals count on top of the one removed.
    Rewards.rewards.erase(end, Rewards.rewards.end());
}

void SingleActivityBase::TryCloseActivity() {
    // After time is up, a reached but unclaimed stage keeps the activity open so that the player
    // can still collect it.
    if (HasClaimAllRewards() || (IsTimeUp() && !CanClaimReward())) ActivityBase::TryCloseActivity();
}

void SingleActivityBase::ClearLastData() {
    ActivityBase::ClearLastData();
    UserData.model = {};
}

void SingleActivityBase::SaveData() {
    ActivityBase::SaveData();
    UserData.Save();
}

bool SingleActivityBase::CanGetGoal() const {
    return States() == TypeOfActivityStates::Ongoing && !HasFinishedAllStage();
}

void SingleActivityBase::AddGotGoal(int addCount, const std::string& /*from*/) {
    // Both counts grow by the same amount, which keeps ProgressWithoutAnim at the place held
    // before this level's goals.
    UserData->Progress = SumToInt(UserData->Progress, addCount);
    CacheAnimProgress = SumToInt(CacheAnimProgress, addCount);
}

void SingleActivityBase::OnStartLevel() {
    ActivityBase::OnStartLevel();
    CacheAnimProgress = 0;
}

bool SingleActivityBase::TryPlayAddGoalAnim(float delay) {
    if (CacheAnimProgress <= 0) return false;
    DoFlyItemAnim(CacheAnimProgress, delay);
    return true;
}

SingleActivityBase::Place<int> SingleActivityBase::PlaceOf(int progress) const { return Climb(Stages(), progress, 0); }

SingleActivityBase::Place<float> SingleActivityBase::GetStage(float progress) const {
    return Climb(Stages(), progress, kAnimatedGoalSlack);
}

bool SingleActivityBase::CanClaimStageReward(int stage) const {
    // Stages are numbered from 0 while GetCurStage counts those passed: with two passed, 0 and 1
    // can be claimed.
    return stage >= 0 && stage < GetCurStage().stage && !UserData->FinishedStage.contains(stage);
}

RewardPairs SingleActivityBase::ClaimStageReward(int stage, const std::string& from) {
    if (UserData->FinishedStage.contains(stage)) {
        Log::Error("reward stage has been claimed!");
        return {};
    }
    // Guards the index into Stages below. Whether the stage has been reached is not tested here;
    // CanClaimStageReward does that.
    if (stage < 0 || stage >= StageCount()) {
        Log::Error("reward stage over limit!");
        return {};
    }
    RewardPairs rewards = ToRewardPairs(Stages()[stage].reward);
    // Marked before the payment, so a second claim made while the rewards are being added gets
    // nothing.
    UserData->FinishedStage.insert(stage);
    SaveData();
    PlayerDataController::Instance().AddRewards(rewards, MakeRewardSource(from, GetCurStage().stage, Progress()));
    BehaviorTrackerUtil::Instance().ClaimActivityReward(stage, "claim", *this);
    return rewards;
}

}  // namespace nuvora
