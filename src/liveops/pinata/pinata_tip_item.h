/// One task in the pinata's tip: done, current or locked.
#pragma once

#include "engine/scene/component.h"
#include "foundation/core/timer.h"

namespace nuvora {

class Animator;
class PinataActivity;
class Text;
struct PinataStageConfig;

class PinataTipItem final : public Component {
public:
    void Init(const PinataStageConfig& stageConfig, const PinataActivity& activity, bool needPlayLockAnim,
              float lockAnimPlayDelay);

private:
    void PlayLockAnim();

    Ref<Text> _txtTip;
    /// Its node holds the lock's veil, icon and effects.
    Ref<Animator> _lockAnim;
    Ref<Node> _noCompleteContent;
    Ref<Node> _completeContent;

    /// Until the lock opens, and then until it has gone.
    TimerPtr _lockAnimTimer;

    NV_COMPONENT(PinataTipItem, Component, _txtTip, _lockAnim, _noCompleteContent, _completeContent)
};

}  // namespace nuvora
