/// What every live activity has: its state, a countdown to the end of the event, a saved record, and links to its home
/// entry and to the popups that hold it open. The `ActivityController` opens, feeds and closes it.
///
/// An activity may close inside any call that sets its state. Screens hold it by `shared_ptr` and may go on reading
/// it; the controller keeps it alive until the frame is over, so its own methods can finish.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "liveops/framework/activity_types.h"
#include "liveops/framework/count_down_timer.h"
#include "liveops/framework/saved_activity_record.h"
#include "services/analytics/activity_tracking_context.h"

namespace nuvora {

class ActivityEntryBase;
class PopUpBaseView;
struct ActivityInfoResultModel;

struct ActivityBaseModel {
    TypeOfActivityStates ActivityLastStates = TypeOfActivityStates::None;
    /// The length of the summary window, in seconds.
    int ActivityDeadline = 0;
    std::string ActivityId;
    /// JSON texts, which each kind reads in its own way.
    std::string RewardConfig;
    std::string EventConfig;
    int Period = 0;
    bool HasPopEndView = false;
    bool HasPopPreview = false;
    /// The level number from which it is unlocked.
    int LevelLimit = 0;
    NV_RECORD(ActivityBaseModel, ActivityLastStates, ActivityDeadline, ActivityId, RewardConfig, EventConfig, Period,
              HasPopEndView, HasPopPreview, LevelLimit)
    NV_RANGES({"ActivityDeadline", 0, INT_MAX, OutOfRange::Clamp}, {"Period", 0, INT_MAX},
              {"LevelLimit", 0, INT_MAX, OutOfRange::Clamp})
};

using UserActivityBaseData = SavedActivityRecord<ActivityBaseModel>;

class ActivityBase : public Object, public IActivityTrackingContext, public std::enable_shared_from_this<ActivityBase> {
public:
    /// Asks the entry to fly in so many goals after a delay; the completion may be empty.
    Event<int, float, Action> DoFlyItem;
    /// On every `SetStates`, whether or not the state has changed.
    Event<TypeOfActivityStates> OnActivityStatesChanged;

    /// The home entry that shows it, if any.
    Ref<ActivityEntryBase> Entry;

    explicit ActivityBase(TypeOfActivity type);

    TypeOfActivity ActivityType() const { return _type; }
    /// The kind's own name, as grants, saved keys and robots give it. A kind may track under another name.
    std::string KindName() const { return std::string(EnumName(_type)); }
    std::string ActivityName() const override { return KindName(); }
    std::string ActivityId() const final { return UserBaseData->ActivityId; }
    int ActivitySeason() const final { return Period(); }
    int CurrentProgress() const final { return CurrentToken(); }
    int Period() const { return UserBaseData->Period; }
    int LevelLimit() const { return UserBaseData->LevelLimit; }
    bool IsLocked() const;

    TypeOfActivityStates States() const { return _states; }
    /// `Ongoing` and `Lock` both mean whichever of the two the player's level calls for.
    void SetStates(TypeOfActivityStates states);
    /// By the server's clock or by the countdown.
    bool IsTimeUp() const;
    bool HasBeenClosed() const { return _hasBeenClosed; }

    /// These two reach storage with the next `SaveData`.
    bool HasShowEndView() const { return UserBaseData->HasPopEndView; }
    void SetHasShowEndView(bool shown) { UserBaseData->HasPopEndView = shown; }
    bool HasShowPreview() const { return UserBaseData->HasPopPreview; }
    void SetHasShowPreview(bool shown) { UserBaseData->HasPopPreview = shown; }

    /// The end of the summary window, in Unix seconds.
    int64_t EndTime() const { return _endTime; }
    /// Empty before `InitCountDown`.
    Ref<CountDownTimer> CountDown() const { return _countDown.get(); }
    int RemainingSeconds() const;

    /// While one of these popups exists, the activity does not close.
    void AddRelatedView(const Ref<PopUpBaseView>& view);
    void RemoveRelatedView(const Ref<PopUpBaseView>& view);

    // Opening and closing.
    /// Makes the countdown without starting it.
    void InitCountDown(int duration, int64_t endTime);
    /// `duration` is the seconds until the summary ends. Kinds go on to read their configuration and set a state.
    virtual void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit);
    virtual void InitFromLocal() = 0;
    /// Closes it unless something holds it open. Its entry asks on every notification of the state.
    virtual void TryCloseActivity();
    virtual void OnCloseActivity();
    /// Cuts it off from its countdown, entry and listeners, for good.
    void Detach();
    virtual void ClearLastData();
    virtual void SaveData();

    // Goals.
    virtual bool CanGetGoal() const = 0;
    virtual void AddGotGoal(int addCount, const std::string& from);

    // For the home screen's queue of popups: true when one was opened.
    virtual bool TryToPopupPreview() { return false; }
    virtual bool TryToPopupEndView() { return false; }

    // What happens in the game.
    virtual void AfterSyncTime(int64_t curTime) { CheckStates(curTime); }
    virtual void OnStartLevel() {}
    virtual void OnPassLevel() { UnlockIfDue(); }
    virtual void OnLevelFailed() {}
    virtual void OnBackToHome() { UnlockIfDue(); }

protected:
    virtual void CheckStates(int64_t curTime);
    virtual void OnTimerEnd();
    virtual void OnStatesChanged() {}
    virtual void CheckLockToDeadline(int remain);

    /// The state of a new period that has so many seconds left.
    void SetFirstStates(int duration);
    void DoFlyItemAnim(int addCount, float delay, Action onFinished = {});
    /// Whatever holds it open.
    void CloseNow();
    /// For an event whose rewards are missing or unreadable.
    void CloseForLackOfRewards();
    /// A reason for a grant, with this activity's id, kind name and season.
    RewardSource MakeRewardSource(std::string reason, int rewardStage, int currentProgress) const;

    UserActivityBaseData UserBaseData;

private:
    void UnlockIfDue();

    TypeOfActivity _type;
    TypeOfActivityStates _states = TypeOfActivityStates::None;
    TypeOfActivityStates _beforeLocalTimeEnd = TypeOfActivityStates::None;
    std::unique_ptr<CountDownTimer> _countDown;
    int64_t _endTime = 0;
    bool _hasBeenClosed = false;
    std::vector<Ref<PopUpBaseView>> _relatedView;
};

}  // namespace nuvora
