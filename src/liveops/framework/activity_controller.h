/// The live activities that are open on this device, at most one of each kind. A server event becomes one when the
/// remote configuration has a switch for it whose conditions hold; a period that was closed never comes back.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "foundation/core/singleton.h"
#include "liveops/framework/activity_types.h"
#include "liveops/framework/user_activity_data.h"

namespace nuvora {

class ActivityBase;
struct ActivityInfoResultModel;
struct ActivityRequestResultModel;
struct SingleActivityConfig;

class ActivityController final : public Singleton<ActivityController> {
public:
    using Activities = OrderedMap<TypeOfActivity, std::shared_ptr<ActivityBase>>;

    Event<TypeOfActivity> OnActivityOpened;
    Event<TypeOfActivity> OnActivityClosed;

    const Activities& OpenedActivities() const { return _openedActivities; }
    /// Null unless one is open and, without `withLocked`, unlocked.
    std::shared_ptr<ActivityBase> TryGetOpenedActivity(TypeOfActivity type, bool withLocked = false) const;
    /// The same as its own class, which names its kind in `kType`.
    template <class Kind>
    std::shared_ptr<Kind> TryGetOpenedActivity(bool withLocked = false) const {
        return std::dynamic_pointer_cast<Kind>(TryGetOpenedActivity(Kind::kType, withLocked));
    }

    /// Reopens the saved activities, closes those that are done and asks the backend for new ones.
    void CheckActivity();
    /// Opens this period, unless it is over, was closed before or its kind is open.
    void TryOpenNewActivity(TypeOfActivity type, const ActivityInfoResultModel& config, int levelLimit);
    void CloseActivity(TypeOfActivity type);
    void SaveData();

    void OnStartLevel();
    void OnPassLevel();
    void OnLevelFailed();
    void OnBackToHome();

    bool HasGoldPass() const { return false; }

private:
    struct NewActivityModel;

    void Init() override;
    void AfterSyncTime(int64_t utc);
    /// Calls each that is open; one may close or throw without harm to the rest.
    void ForEachOpened(const std::function<void(ActivityBase&)>& call);

    void ReopenSavedActivities();
    void Reopen(TypeOfActivity type, int64_t now, int64_t endTime);
    /// A kind's rule for closing is asked at each change of its state, but a period may become done without one:
    /// by a claim after its end, which is no change of state. True when any closed.
    bool CloseFinishedActivities();

    void OnEventsArrived(std::vector<SingleActivityConfig> switches, const ActivityRequestResultModel& reply);
    bool IsForcedToClose(const SingleActivityConfig& config, TypeOfActivity type) const;
    bool MeetsOpeningConditions(const SingleActivityConfig& config, TypeOfActivity type) const;
    bool WasClosedSince(TypeOfActivity type, int64_t endTime) const;
    bool CanOpen(const NewActivityModel& opening) const;
    void OpenNewActivity();
    void Open(const NewActivityModel& opening);

    /// Forgets an activity that failed to open.
    void Drop(TypeOfActivity type);
    void Release(TypeOfActivity type);

    Activities _openedActivities;
    UserActivityData _activityData;
    bool _isOpeningNewActivity = false;
    std::deque<std::shared_ptr<const NewActivityModel>> _newActivityQueue;
};

}  // namespace nuvora
