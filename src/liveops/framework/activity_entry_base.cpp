/*
 * Binds a home button to the open activity of its kind, locked or not, and mirrors that activity's
 * state and countdown. Init shows the present state before it subscribes; later changes and ticks
 * arrive through the activity's events, and Unbind takes back what Init attached. Showing a state
 * ends in OnStatesChanged, which by default lets the activity close.
 */
#include "liveops/framework/activity_entry_base.h"

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/time_utils.h"
#include "liveops/framework/activity_base.h"
#include "liveops/framework/activity_controller.h"

namespace nuvora {
namespace {

bool IsCounting(TypeOfActivityStates state) {
    return state == TypeOfActivityStates::Ongoing || state == TypeOfActivityStates::Deadline;
}

}  // namespace

NV_REGISTER(ActivityEntryBase)

bool ActivityEntryBase::Check() { return ActivityController::Instance().TryGetOpenedActivity(_type, true) != nullptr; }

// Does nothing when no activity of this kind is open.
void ActivityEntryBase::Init() {
    const std::shared_ptr<ActivityBase> activity = ActivityController::Instance().TryGetOpenedActivity(_type, true);
    if (!activity) return;
    // A repeated Init would otherwise leave this entry attached to the former activity.
    Unbind();
    _activity = activity;
    activity->Entry = this;
    OnInit();
    SetActivityStates(activity->States());
    // Showing the state has just asked the activity to close; if it did, there is nothing left to
    // listen to.
    if (activity->HasBeenClosed()) return;
    activity->DoFlyItem.Add(this, &ActivityEntryBase::DoFlyItemAni);
    activity->OnActivityStatesChanged.Add(this, &ActivityEntryBase::OnActivityStatesChanged);
    if (activity->CountDown()) activity->CountDown()->OnSecond.Add(this, &ActivityEntryBase::SetTime);
}

// Runs again when a closed entry is destroyed, because `_activity` stays set.
void ActivityEntryBase::Unbind() {
    if (!_activity) return;
    // Another entry may have bound itself since, and its pointer must stay.
    if (_activity->Entry == this) _activity->Entry = nullptr;
    _activity->DoFlyItem.Remove(this, &ActivityEntryBase::DoFlyItemAni);
    _activity->OnActivityStatesChanged.Remove(this, &ActivityEntryBase::OnActivityStatesChanged);
    if (_activity->CountDown()) _activity->CountDown()->OnSecond.Remove(this, &ActivityEntryBase::SetTime);
}

void ActivityEntryBase::OnDestroyed() {
    EntryBase::OnDestroyed();
    Unbind();
}

void ActivityEntryBase::Close() {
    SetIsOn(false);
    GetNode().SetActive(false);
    Unbind();
    OnClose();
}

void ActivityEntryBase::ShowState(TypeOfActivityStates state, bool isFirst) {
    if (IsCounting(state)) ShowTime(_activity->RemainingSeconds());
    // Overrides the seconds just written, whatever the state, so that a finished activity reads as
    // zero.
    if (_activity->IsTimeUp()) ShowTime(0);
    OnStatesChanged(isFirst);
}

void ActivityEntryBase::SetTime(int remainTime) {
    if (IsCounting(_activity->States())) ShowTime(remainTime);
}

void ActivityEntryBase::ShowTime(int seconds) {
    if (_tmpTime) SceneObjectExtension::SetLocalText(_tmpTime, TimeUtils::GetEventCountdownFormat(seconds));
}

void ActivityEntryBase::OnStatesChanged(bool /*isFirst*/) { _activity->TryCloseActivity(); }

void ActivityEntryBase::OnFlyItemFinished() { EventUtil::Trigger(Events::OnGetGoalAnimEnd); }

}  // namespace nuvora
