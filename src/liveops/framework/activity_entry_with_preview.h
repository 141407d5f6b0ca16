/// The entry of a kind that may appear before its level: until then it stands still under a lock.
#pragma once

#include "liveops/framework/activity_entry_base.h"

namespace nuvora {

class Animator;

class ActivityEntryWithPreview : public ActivityEntryBase {
protected:
    void OnStatesChanged(bool isFirst) override;
    virtual void CheckLockStates();
    /// Kinds add their own parts.
    virtual void SetLockObjs(bool isLocked);

    /// Holds the countdown.
    OptionalRef<Node> _timeObj;
    /// Without it the entry never looks locked.
    OptionalRef<Node> _lockObj;
    OptionalRef<Text> _lockTip;
    OptionalRef<Animator> _animator;

    NV_COMPONENT(ActivityEntryWithPreview, ActivityEntryBase, _timeObj, _lockObj, _lockTip, _animator)
};

}  // namespace nuvora
