/*
 * Runs the state of one live event from its opening to its close. Changes of state go through
 * `SetStates`, which updates the record, calls the kind's own hook and then tells the listeners.
 * Two clocks can end the event: the countdown on the device, whose end can be undone, and the time
 * handed to `CheckStates`, whose end is final there. Closing is asked of the `ActivityController`,
 * which calls back into `OnCloseActivity`.
 */
#include "liveops/framework/activity_base.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "base/math.h"
#include "board/data/player_data_controller.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/framework/activity_entry_base.h"
#include "liveops/framework/activity_models.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {

using enum TypeOfActivityStates;

ActivityBase::ActivityBase(TypeOfActivity type) : UserBaseData("UserActivityBaseData", type), _type(type) {}

bool ActivityBase::IsLocked() const { return PlayerDataController::Instance().CurrentLevel() < LevelLimit(); }

bool ActivityBase::IsTimeUp() const { return _states == ReadyToClose || _states == LocalTimeEnd; }

int ActivityBase::RemainingSeconds() const {
    // Clamped before the cast, because converting a double outside the range of int is undefined;
    // an overrun countdown reads as 0.
    return _countDown ? static_cast<int>(std::clamp<double>(_countDown->GetTimeRemaining(), 0, INT_MAX)) : 0;
}

void ActivityBase::SetStates(TypeOfActivityStates states) {
    // Kept so that `CheckStates` can return to it when the event turns out not to be over.
    if (states == LocalTimeEnd) _beforeLocalTimeEnd = _states;
    // The level decides, whichever of the two was asked for: at level 10 with a limit of 20,
    // `Ongoing` becomes `Lock`. The limit must therefore be in the record before the first call.
    if (states == Ongoing || states == Lock) states = IsLocked() ? Lock : Ongoing;
    UserBaseData->ActivityLastStates = _states = states;
    OnStatesChanged();
    OnActivityStatesChanged.Raise(states);
}

void ActivityBase::SetFirstStates(int duration) {
    // With a window of 7200 seconds, 3600 seconds left give `Deadline`, while exactly 7200 still
    // give `Ongoing` or `Lock`.
    SetStates(duration < UserBaseData->ActivityDeadline ? Deadline : Ongoing);
}

void ActivityBase::CheckStates(int64_t curTime) {
    if (_states == ReadyToClose) return;
    if (curTime >= _endTime) return SetStates(ReadyToClose);
    if (_countDown) _countDown->CountDown(SumToInt(SaturatingSub(_endTime, curTime), 0));
    if (_states != LocalTimeEnd) return;
    // Only the device's clock had ended it.
    if (_beforeLocalTimeEnd == None || _beforeLocalTimeEnd == LocalTimeEnd) _beforeLocalTimeEnd = Ongoing;
    SetStates(_beforeLocalTimeEnd);
}

void ActivityBase::OnTimerEnd() {
    ServiceTimeController::Instance().SyncTime();
    // The device's clock must not overwrite the final `ReadyToClose`. `LocalTimeEnd` lasts only
    // until `CheckStates` confirms the end or restores the earlier state.
    if (_states != ReadyToClose) SetStates(LocalTimeEnd);
}

void ActivityBase::CheckLockToDeadline(int remain) {
    if (_states == ReadyToClose || !ServiceTimeController::Instance().IsFinishedSync()) return;
    if (remain < UserBaseData->ActivityDeadline) SetStates(Deadline);
}

void ActivityBase::UnlockIfDue() {
    if (_states != Lock || IsLocked()) return;
    // Passing the level limit after the countdown has run out does not start the event; it goes
    // straight to `LocalTimeEnd`.
    SetStates(_countDown && _countDown->GetTimeRemaining() > 0 ? Ongoing : LocalTimeEnd);
}

void ActivityBase::InitCountDown(int duration, int64_t endTime) {
    _countDown = std::make_unique<CountDownTimer>(duration, WhileAlive(this, [this] { OnTimerEnd(); }),
                                                  [this](int remain) { CheckLockToDeadline(remain); });
    // While this is still 0, `CheckStates` would take any real time as past the end.
    _endTime = endTime;
}

void ActivityBase::InitNew(const ActivityInfoResultModel& config, int /*duration*/, int levelLimit) {
    UserBaseData->ActivityId = config.event_id;
    UserBaseData->Period = config.period;
    // The timestamps are in milliseconds: 10000 and 70000 give a window of 60 seconds.
    UserBaseData->ActivityDeadline =
        SumToInt(SaturatingSub(config.summary_end_timestamp, config.end_timestamp) / 1000, 0);
    UserBaseData->RewardConfig = config.event_info.reward_config;
    UserBaseData->EventConfig = config.event_info.event_config;
    UserBaseData->LevelLimit = levelLimit;
}

void ActivityBase::AddRelatedView(const Ref<PopUpBaseView>& view) {
    // Removing it first keeps a popup from being listed twice and also sweeps out handles whose
    // popups are gone.
    RemoveRelatedView(view);
    _relatedView.push_back(view);
}

void ActivityBase::RemoveRelatedView(const Ref<PopUpBaseView>& view) {
    std::erase_if(_relatedView, [&](const Handle& held) { return !held || held.Target() == view.Target(); });
}

void ActivityBase::TryCloseActivity() {
    if (std::ranges::none_of(_relatedView, [](const Handle& view) { return static_cast<bool>(view); })) CloseNow();
}

void ActivityBase::CloseNow() {
    // The controller's close leads to `Detach`, which sets this flag, so later calls do nothing.
    if (!_hasBeenClosed) ActivityController::Instance().CloseActivity(_type);
}

void ActivityBase::CloseForLackOfRewards() {
    Log::Error("no reward config!");
    CloseNow();
}

void ActivityBase::OnCloseActivity() {
    BehaviorTrackerUtil::Instance().FinishActivity(*this);
    Detach();
    SaveData();
}

void ActivityBase::Detach() {
    // Set before the entry closes, so that a call to `CloseNow` from there has no effect.
    _hasBeenClosed = true;
    if (_countDown) {
        _countDown->Cancel();
        _countDown->ClearListener();
    }
    // `Entry` is emptied before `Close` runs, so code called from there no longer finds it.
    if (const Ref<ActivityEntryBase> entry = std::exchange(Entry, nullptr)) entry->Close();
    OnActivityStatesChanged.Clear();
    DoFlyItem.Clear();
}

void ActivityBase::AddGotGoal(int addCount, const std::string& /*from*/) {
    BehaviorTrackerUtil::Instance().GetActivityToken(*this, addCount);
    SaveData();
}

void ActivityBase::DoFlyItemAnim(int addCount, float delay, Action onFinished) {
    DoFlyItem.Raise(addCount, delay, std::move(onFinished));
}

RewardSource ActivityBase::MakeRewardSource(std::string reason, int rewardStage, int currentProgress) const {
    return {std::move(reason), rewardStage, static_cast<float>(currentProgress), ActivityId(), KindName(), Period()};
}

// Also resets the flags for the preview and the end view, so a new period can show both again.
// Storage keeps the old record until the next save.
void ActivityBase::ClearLastData() { UserBaseData.model = {}; }

void ActivityBase::SaveData() { UserBaseData.Save(); }

}  // namespace nuvora
