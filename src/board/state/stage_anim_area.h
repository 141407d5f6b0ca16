/// Plays the closing of one full box. It borrows the box as a child of the node that its clip moves.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class StageItem;

class StageAnimArea final : public Component {
public:
    void PlayBoxClosingAnimation(const Ref<StageItem>& stageView, Action onComplete);
    /// "lizi" is when the lid shuts, and "complete" the end of the clip.
    void HandleAnimationEvent(const std::string& moment);

private:
    void OnWake() override;
    void PlayCoinAppearAnimation();
    void Finish();

    Ref<Animator> m_BoxAnimator;
    Ref<Node> m_StageAnimTransform;
    Ref<StageItem> _curStageView;
    Action _onComplete;

    NV_COMPONENT(StageAnimArea, Component, m_BoxAnimator, m_StageAnimTransform, HandleAnimationEvent)
};

}  // namespace nuvora
