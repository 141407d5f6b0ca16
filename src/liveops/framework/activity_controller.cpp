/*
 * Opens, feeds and closes the live activities, and saves which are open and until when.
 * `CheckActivity` drives it: saved activities are reopened first, then the server is asked for
 * events, and its reply passes through `OnEventsArrived` into the opening queue. `CloseActivity`
 * ends with a new check, so these methods can run inside one another and must look at the maps
 * afresh after a call that may close something. Opening, feeding and closing run under `Attempt`,
 * which keeps one activity's exception from stopping the rest.
 */
#include "liveops/framework/activity_controller.h"

#include <algorithm>

#include "base/math.h"
#include "board/data/player_data_controller.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "liveops/framework/activity_base.h"
#include "liveops/framework/activity_class.h"
#include "liveops/framework/activity_http_util.h"
#include "liveops/framework/service_time_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "platform/log.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

constexpr int64_t kMsPerSecond = 1000;

/// False when it threw, which is logged: what the server sent for one event must not harm the others.
bool Attempt(const Action& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

/// Of two with the same id the later counts.
const ActivityInfoResultModel* FindEvent(const ActivityRequestResultModel& reply, const std::string& id) {
    const auto found =
        std::ranges::find(reply.events.rbegin(), reply.events.rend(), id, &ActivityInfoResultModel::event_id);
    // Points into `reply` and must not outlive it; the opening queue therefore takes a copy.
    return found == reply.events.rend() ? nullptr : &*found;
}

}  // namespace

struct ActivityController::NewActivityModel {
    ActivityClass::Factory classType;
    TypeOfActivity type;
    int levelLimit;
    ActivityInfoResultModel config;

    // Whole seconds, rounded down: 61999 gives 61. The saved end times use this unit too.
    int64_t EndTime() const { return config.summary_end_timestamp / kMsPerSecond; }
};

void ActivityController::Init() {
    // A record that cannot be loaded does not stop the start; the listener below is added all the
    // same.
    Attempt([this] { _activityData = UserActivityData::Load(); });
    ServiceTimeController::Instance().OnFetchedNewTime.Add(this, &ActivityController::AfterSyncTime);
}

std::shared_ptr<ActivityBase> ActivityController::TryGetOpenedActivity(TypeOfActivity type, bool withLocked) const {
    const std::shared_ptr<ActivityBase> activity = _openedActivities.ValueOr(type);
    // A locked activity counts as not opened unless the caller asks for locked ones.
    return activity && (withLocked || !activity->IsLocked()) ? activity : nullptr;
}

void ActivityController::ForEachOpened(const std::function<void(ActivityBase&)>& call) {
    for (const auto& opened : Activities(_openedActivities)) {
        // Checked right before the call, since the call for one activity may have closed another.
        if (!opened.second->HasBeenClosed()) Attempt([&] { call(*opened.second); });
    }
}

void ActivityController::AfterSyncTime(int64_t utc) {
    ForEachOpened([utc](ActivityBase& activity) { activity.AfterSyncTime(utc); });
}

void ActivityController::OnStartLevel() { ForEachOpened(&ActivityBase::OnStartLevel); }

void ActivityController::OnLevelFailed() { ForEachOpened(&ActivityBase::OnLevelFailed); }

void ActivityController::OnBackToHome() { ForEachOpened(&ActivityBase::OnBackToHome); }

void ActivityController::OnPassLevel() {
    // Comes before the check, which asks the same class whether a new period may start.
    TokenLeaderboardActivity::OnLevelPassed();
    // Done before the activities hear of the level, so that those it reopens from storage hear of
    // it as well.
    CheckActivity();
    ForEachOpened(&ActivityBase::OnPassLevel);
}

void ActivityController::SaveData() {
    _activityData.Save();
    ForEachOpened(&ActivityBase::SaveData);
}

void ActivityController::CheckActivity() {
    // Saved activities come first, so that their types already count as open when the server's
    // reply is read.
    ReopenSavedActivities();
    // The closing has checked again.
    if (CloseFinishedActivities()) return;
    // Saved activities are reopened without a user id; only the requests below wait for one.
    if (UserInfoCache::Instance().UserInfo().user_id.empty()) return;
    if (!SaveDataHelper::Load(ActivityHttpUtil::kUserHasUploadedInfoKey, false)) {
        // The callback starts the whole check over. It gets past this test only if the flag has
        // been stored by then.
        return ActivityHttpUtil::UploadUserInfo(WhileAlive(this, [this] { CheckActivity(); }));
    }
    const auto& switches = RemoteConfigCache::Live().activity_config.activity_list;
    if (!switches) return;
    // The list is copied into the callback, so the reply is matched with the switches that held
    // when the request was made, even if the configuration changes in between.
    ActivityHttpUtil::RequestAllActivities(WhileAlive(
        this, [this, list = *switches](const ActivityRequestResultModel& reply) { OnEventsArrived(list, reply); }));
}

void ActivityController::ReopenSavedActivities() {
    const int64_t now = ServiceTimeController::Instance().GetCurUtcSecond();
    for (const auto& saved : UserActivityData::EndTimes(_activityData.openedActivities)) {
        const TypeOfActivity type = saved.first;
        // One that closes as it reopens runs a check of its own, which may have dealt with this one.
        if (_openedActivities.contains(type) || !_activityData.openedActivities.contains(type)) continue;
        // A record that throws is forgotten, so the next check does not stumble over it again. A
        // type without a class is no failure: `Reopen` just returns, and its record stays.
        if (!Attempt([&] { Reopen(type, now, saved.second); })) Drop(type);
    }
}

bool ActivityController::CloseFinishedActivities() {
    bool closed = false;
    ForEachOpened([&closed](ActivityBase& activity) {
        activity.TryCloseActivity();
        closed = closed || activity.HasBeenClosed();
    });
    return closed;
}

void ActivityController::Reopen(TypeOfActivity type, int64_t now, int64_t endTime) {
    const ActivityClass::Factory make = ActivityClass::Find(type);
    if (!make) return;
    const std::shared_ptr<ActivityBase> activity = make(type);
    // The seconds left come from the saved end: an end at 5000 and a current time of 4400 give
    // 600.
    activity->InitCountDown(SumToInt(SaturatingSub(endTime, now), 0), endTime);
    // Listed before `InitFromLocal`, because `CloseActivity` ignores a type that is not in this
    // map.
    _openedActivities[type] = activity;
    activity->InitFromLocal();
    // Listeners have already been told of the closing and must not hear of an opening after it.
    if (activity->HasBeenClosed()) return;
    OnActivityOpened.Raise(type);
    activity->CountDown()->StartCountDown();
}

void ActivityController::OnEventsArrived(std::vector<SingleActivityConfig> switches,
                                         const ActivityRequestResultModel& reply) {
    // Lower limits come first, and equal ones keep their order. This matters because only one
    // locked preview may be open: at level 10 with limits of 30 and 20, the event for level 20 is
    // tried first and, once open, keeps the other out.
    std::ranges::stable_sort(switches, {}, &SingleActivityConfig::level_limit);
    for (const SingleActivityConfig& config : switches) {
        const auto type = ParseEnum<TypeOfActivity>(config.activity_type);
        // A type name that the enum does not know is passed over, and the other switches still
        // count.
        if (!type) continue;
        // The closing runs a new check, which sees to the remaining switches.
        if (IsForcedToClose(config, *type)) return CloseActivity(*type);
        // `force_close` also keeps an event that is not open from being opened.
        if (config.force_close || _openedActivities.contains(*type) || !MeetsOpeningConditions(config, *type)) continue;
        const ActivityInfoResultModel* event = FindEvent(reply, config.activity_id);
        // An event already in its summary window is not opened for the first time.
        if (!event || event->status == ActivityStatus::summary) continue;
        TryOpenNewActivity(*type, *event, config.level_limit);
    }
}

bool ActivityController::IsForcedToClose(const SingleActivityConfig& config, TypeOfActivity type) const {
    const std::shared_ptr<ActivityBase> activity = _openedActivities.ValueOr(type);
    // The id is compared so that a switch meant for one event does not close another of the same
    // type.
    return config.force_close && activity && activity->ActivityId() == config.activity_id;
}

bool ActivityController::MeetsOpeningConditions(const SingleActivityConfig& config, TypeOfActivity type) const {
    if (type == TypeOfActivity::TokenLeaderboard && !TokenLeaderboardActivity::CanStartNewPeriod()) return false;
    const int level = PlayerDataController::Instance().CurrentLevel();
    if (level >= config.level_limit) return true;
    // The home screen shows one locked preview at a time.
    const bool hasPreview =
        std::ranges::any_of(_openedActivities, [](const auto& open) { return open.second->IsLocked(); });
    // With a limit of 20 and a preview from 15, level 16 may open it locked and level 14 may not.
    // From level 20 on, the line above has already allowed it, whatever else is locked.
    return !hasPreview && !config.without_foretell && level >= config.preview_limit;
}

bool ActivityController::WasClosedSince(TypeOfActivity type, int64_t endTime) const {
    const int64_t* closed = _activityData.lastOpenedActivities.Find(type);
    // An event that ends no later than the last one closed counts as the same period or an older
    // one, so a closed event does not open again while the server still lists it. A later end lets
    // the next period in.
    return closed && *closed >= endTime;
}

void ActivityController::TryOpenNewActivity(TypeOfActivity type, const ActivityInfoResultModel& config,
                                            int levelLimit) {
    // Queued with its own copy of the event, because a listener may lead back here while another
    // activity is opening.
    _newActivityQueue.push_back(
        std::make_shared<NewActivityModel>(NewActivityModel{ActivityClass::Find(type), type, levelLimit, config}));
    OpenNewActivity();
}

bool ActivityController::CanOpen(const NewActivityModel& opening) const {
    const int64_t now = ServiceTimeController::Instance().GetCurUtcSecond();
    // Asked when the entry's turn comes, not when it is queued: by then the type may have been
    // opened or the event may have ended.
    return !_openedActivities.contains(opening.type) && now * kMsPerSecond < opening.config.summary_end_timestamp &&
           !WasClosedSince(opening.type, opening.EndTime());
}

void ActivityController::OpenNewActivity() {
    // The flag turns back a nested call, whose entry is left to the loop already running.
    while (!_isOpeningNewActivity && !_newActivityQueue.empty()) {
        const std::shared_ptr<const NewActivityModel> opening = _newActivityQueue.front();
        _newActivityQueue.pop_front();
        if (!CanOpen(*opening)) continue;
        if (!opening->classType) return;
        _isOpeningNewActivity = true;
        // `Open` may throw after it has listed the activity, so `Drop` takes it out of both maps
        // again.
        if (!Attempt([&] { Open(*opening); })) Drop(opening->type);
        _isOpeningNewActivity = false;
    }
}

void ActivityController::Open(const NewActivityModel& opening) {
    const TypeOfActivity type = opening.type;
    // Reckoned from the server's time in the reply, not the device's clock: an end at 90000 ms and
    // a current time of 30000 ms give 60 seconds.
    const int duration = SumToInt(opening.EndTime(), -(opening.config.cur_timestamp / kMsPerSecond));
    const std::shared_ptr<ActivityBase> activity = opening.classType(type);
    // Clears what the last period of this type left in the record before `InitNew` fills it.
    activity->ClearLastData();
    activity->InitCountDown(duration, opening.EndTime());
    // Listed before it reads its configuration, so that a useless one can close it.
    _openedActivities[type] = activity;
    // `CloseActivity` needs this entry as well, and takes from it the end time that it remembers.
    _activityData.openedActivities[type] = opening.EndTime();
    activity->InitNew(opening.config, duration, opening.levelLimit);
    if (activity->HasBeenClosed()) return;

    _activityData.Save();
    OnActivityOpened.Raise(type);
    EventUtil::Trigger(Events::OnActivityOpened, type);
    activity->CountDown()->StartCountDown();
    // Saved last, so that what `InitNew` and the listeners changed is stored too.
    activity->SaveData();
}

void ActivityController::CloseActivity(TypeOfActivity type) {
    const std::shared_ptr<ActivityBase> activity = _openedActivities.ValueOr(type);
    // The second test stops a nested closing: the entry is erased before `OnCloseActivity` runs,
    // so a call from inside it ends here.
    if (!activity || !_activityData.openedActivities.contains(type)) return;
    // Remembered for `WasClosedSince`, which keeps the same period from opening again.
    _activityData.lastOpenedActivities[type] = _activityData.openedActivities.at(type);
    _activityData.openedActivities.erase(type);
    Attempt([&] { activity->OnCloseActivity(); });
    Release(type);
    // Raised after the release, so listeners that ask for this type no longer find it.
    OnActivityClosed.Raise(type);
    EventUtil::Trigger(Events::OnActivityClosed, type);
    // The closing is stored before the check, which may already open another activity.
    SaveData();
    CheckActivity();
}

// For one that failed while opening. Unlike `CloseActivity`, it raises no event, starts no check
// and does not remember the end time, so a later reply from the server may try the same event
// again.
void ActivityController::Drop(TypeOfActivity type) {
    if (const std::shared_ptr<ActivityBase> activity = _openedActivities.ValueOr(type)) activity->Detach();
    Release(type);
    _activityData.openedActivities.erase(type);
    _activityData.Save();
}

void ActivityController::Release(TypeOfActivity type) {
    // Most often its own methods are still running, further up the stack.
    Timer::PersistenceDelayFrameAction(this, 1, [lingering = _openedActivities.ValueOr(type)] {});
    // The timer's callback holds its own reference by now, so erasing this one does not destroy
    // the activity at once.
    _openedActivities.erase(type);
}

}  // namespace nuvora
