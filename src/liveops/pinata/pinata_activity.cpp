/*
 * Runs a chain of win streaks that pay coins: a won level adds to the current task's progress, a
 * lost one empties it, and a task that reaches its goal waits for its claim. Claiming pays first,
 * then moves the saved task index on, and after the last task tries to close the activity. The
 * index and the streak live in a record of their own beside the base's, while the tasks are parsed
 * again from the reward config at each start.
 */
#include "liveops/pinata/pinata_activity.h"

#include <algorithm>

#include "base/math.h"
#include "board/data/player_data_controller.h"
#include "liveops/framework/activity_class.h"
#include "liveops/pinata/pinata_view.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr int kMaxTrackedTask = 3;
/// The entry shows a dot for every win that a task asks for.
constexpr int kMostWinsOfATask = 20;

// Stage, wins, base coins, coins per tap: the second task asks for 5 wins and pays 20 coins plus 2
// a tap.
PinataActivityConfig DefaultConfig() { return {{{1, 2, 10, 1}, {2, 5, 20, 2}, {3, 7, 30, 3}}}; }

}  // namespace

NV_REGISTER_ACTIVITY(PinataActivity)

PinataActivity::PinataActivity(TypeOfActivity type)
    : ActivityBase(type), UserData("UserPinataActivityData", type), _config(DefaultConfig()) {}

void PinataActivity::InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) {
    ActivityBase::InitNew(config, duration, levelLimit);
    CheckConfig();
    SetFirstStates(duration);
    BehaviorTrackerUtil::Instance().JoinActivity(true, TrackingFromHome, *this);
}

void PinataActivity::InitFromLocal() {
    CheckConfig();
    SetStates(UserBaseData->ActivityLastStates);
}

// Config that can't be parsed counts as an empty list, and an empty list leaves _config as it was,
// so there is at least one task whatever arrives.
void PinataActivity::CheckConfig() {
    const json::Origin origin("the rewards of " + ActivityName());
    auto config = TryParseJson<PinataActivityConfig>(UserBaseData->RewardConfig).value_or(PinataActivityConfig{});
    // A goal of 0 would be complete without a single win, as completion tests progress >= goal.
    const auto erased = std::erase_if(config.stage_config, [](const PinataStageConfig& stage) {
        return stage.win_streak <= 0 || stage.win_streak > kMostWinsOfATask;
    });
    if (erased > 0)
        Log::Error("[Activity] Pinata skips {} tasks that ask for no wins or more than {}", erased, kMostWinsOfATask);
    // Tasks are looked up by position, not by number, so the list must be in order.
    std::ranges::stable_sort(config.stage_config, {}, &PinataStageConfig::stage);
    if (!config.stage_config.empty()) _config = std::move(config);
}

void PinataActivity::TryCloseActivity() {
    if (HasClaimedAllRewards() || IsTimeUp()) ActivityBase::TryCloseActivity();
}

void PinataActivity::ClearLastData() {
    ActivityBase::ClearLastData();
    UserData.model = {};
    _pendingStageIncreasedTip.reset();
    _lastRewardClaimPopupFrom = TrackingFromHome;
    SaveData();
}

void PinataActivity::SaveData() {
    ActivityBase::SaveData();
    UserData.Save();
}

bool PinataActivity::CanGetGoal() const { return States() == TypeOfActivityStates::Ongoing && !HasFinishedAllTasks(); }

void PinataActivity::AddGotGoal(int count, const std::string& from) {
    if (!CanGetGoal()) return;
    // Wins beyond the goal don't carry over to the next task: 4 of 5 plus 3 gives 5.
    UserData->WinStreakProgress = std::min(SumToInt(WinStreakProgress(), count), CurrentGoal());
    ActivityBase::AddGotGoal(count, from);
}

void PinataActivity::OnPassLevel() {
    ActivityBase::OnPassLevel();
    AddGotGoal(1, "clear_level");
}

void PinataActivity::OnLevelFailed() {
    ActivityBase::OnLevelFailed();
    // A loss turns 3 of 5 into 0 but leaves 5 of 5 alone, so an egg already earned can still be
    // claimed.
    if (!CanGetGoal() || WinStreakProgress() <= 0 || IsCurrentTaskCompleted()) return;
    UserData->WinStreakProgress = 0;
    SaveData();
}

bool PinataActivity::TryToPopupPreview() {
    if (IsLocked() || HasShowPreview()) return false;
    SetHasShowPreview(true);
    SaveData();
    PinataView::Show(TrackingFromHome);
    return true;
}

const PinataStageConfig& PinataActivity::GetStageConfig(int taskIndex) const {
    // The clamp needs a list that isn't empty, which CheckConfig ensures. With three tasks, index
    // 4 gives the third, so a goal can still be read when all are claimed.
    return StageConfigs()[std::clamp(taskIndex, 1, static_cast<int>(StageConfigs().size())) - 1];
}

std::vector<int> PinataActivity::Goals() const {
    std::vector<int> goals;
    for (const PinataStageConfig& stage : StageConfigs()) goals.push_back(stage.win_streak);
    return goals;
}

int PinataActivity::GetCurrentRewardCount(int extraClickCount) const {
    // Four taps on the default second task give 20 + 4 * 2 = 28.
    return CurrentBaseRewardCount() + std::max(extraClickCount, 0) * CurrentClickExtraRewardCount();
}

int PinataActivity::TrackingCurrentProgress() const { return std::clamp(CurrentTaskIndex(), 1, kMaxTrackedTask); }

bool PinataActivity::IsStageLocked(int stage) const {
    return stage <= 0 || (!HasFinishedAllTasks() && CurrentTaskIndex() < stage);
}

bool PinataActivity::IsStageCompleted(int stage) const {
    if (stage <= 0) return false;
    return HasFinishedAllTasks() || stage < CurrentTaskIndex() ||
           (stage == CurrentTaskIndex() && IsCurrentTaskCompleted());
}

bool PinataActivity::TryToPopupRewardClaim(std::string_view from) {
    if (!IsCurrentTaskCompleted()) return false;
    _lastRewardClaimPopupFrom = NormalizeTrackingFrom(from);
    PinataView::Show(_lastRewardClaimPopupFrom);
    return true;
}

std::string PinataActivity::NormalizeTrackingFrom(std::string_view from) {
    if (from == TrackingFromLaunch) return TrackingFromLaunch;
    const bool isAfterLevel = from == TrackingFromGameEnd || from == "level_success" || from == "game_success";
    return isAfterLevel ? TrackingFromGameEnd : TrackingFromHome;
}

int PinataActivity::ClaimCurrentStageReward(int extraClickCount) {
    // This also stops a second claim: the first one resets the progress to 0, below any goal that
    // CheckConfig lets through.
    if (!IsCurrentTaskCompleted()) return 0;
    const int coins = GetCurrentRewardCount(extraClickCount);
    if (coins >= 1) {
        const RewardSource source = MakeRewardSource(KindName(), CurrentGoal(), TrackingCurrentProgress());
        PlayerDataController::Instance().AddCoin(coins, source, /*isTriggerEvent=*/false);
    }
    // Goal and progress still belong to the task being paid, so this must come before
    // MoveToNextTask.
    BehaviorTrackerUtil::Instance().ClaimActivityReward(CurrentGoal(), "success", *this, TrackingCurrentProgress());
    MoveToNextTask();
    NotifyDataChanged();
    return coins;
}

void PinataActivity::MoveToNextTask() {
    if (!IsCurrentTaskCompleted()) return;
    Increment(UserData->TaskIndex);
    UserData->WinStreakProgress = 0;
    // Judged by the index just raised: with three tasks, 4 means finished. TryCloseActivity tests
    // this flag, so it is set first.
    UserData->HasClaimedAllRewards = HasFinishedAllTasks();
    SaveData();
    if (HasClaimedAllRewards()) {
        _pendingStageIncreasedTip.reset();
        TryCloseActivity();
    } else {
        _pendingStageIncreasedTip = {CurrentTaskIndex(), _lastRewardClaimPopupFrom};
    }
}

void PinataActivity::NotifyDataChanged() {
    // The last claim may have closed the activity in MoveToNextTask, and its state must not be set
    // again then.
    if (HasBeenClosed()) return;
    SetStates(States());
    SaveData();
}

bool PinataActivity::HasAutoShownEntryTip() { return SaveDataHelper::Load(HasAutoShownEntryTipKey, false); }

void PinataActivity::MarkEntryTipAutoShown() {
    if (!HasAutoShownEntryTip()) SaveDataHelper::Save(HasAutoShownEntryTipKey, true);
}

void PinataActivity::ConsumePendingStageIncreasedTipStage(int stage) {
    // A caller that is done with an older tip must not drop a newer one.
    if (_pendingStageIncreasedTip && _pendingStageIncreasedTip->stage == stage) _pendingStageIncreasedTip.reset();
}

}  // namespace nuvora
