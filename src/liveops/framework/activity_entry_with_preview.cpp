/*
 * Keeps an activity's button under a lock until its level is reached, switching lock, countdown,
 * button and animation together. The lock is read afresh at each state shown, so unlocking needs
 * only a state notification.
 */
#include "liveops/framework/activity_entry_with_preview.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/scene_object_extension.h"
#include "liveops/framework/activity_base.h"

namespace nuvora {

NV_REGISTER(ActivityEntryWithPreview)

void ActivityEntryWithPreview::OnStatesChanged(bool isFirst) {
    // Goes first, because the base call may close the activity.
    CheckLockStates();
    ActivityEntryBase::OnStatesChanged(isFirst);
}

void ActivityEntryWithPreview::CheckLockStates() {
    if (!_lockObj) return;
    const bool isLocked = _activity->IsLocked();
    SetLockObjs(isLocked);
    SceneObjectExtension::SetActiveSafe(_timeObj, !isLocked);
    if (_clickBtn) _clickBtn->SetInteractable(!isLocked);
    if (isLocked && _lockTip) SceneObjectExtension::SetLocalText(_lockTip, "Level {0}", _activity->LevelLimit());
    if (!_animator) return;
    _animator->SetEnabled(!isLocked);
    // Emitters have their own switch, so stopping the animator alone would leave them as they
    // were.
    for (const auto& effect : _animator->GetNode().GetAllInChildren<ParticleEmitter>()) effect->SetEnabled(!isLocked);
}

// `_lockObj` is not tested here; CheckLockStates has done that.
void ActivityEntryWithPreview::SetLockObjs(bool isLocked) { _lockObj->SetActive(isLocked); }

}  // namespace nuvora
