/*
 * Closes one box at a time by lending it to a node that a clip moves. PlayBoxClosingAnimation
 * stores the box and the callback, then starts the clip. The clip's named moments come back
 * through HandleAnimationEvent, first to show the coins, then to hand the box to this area's
 * parent and run the callback.
 */
#include "board/state/stage_anim_area.h"

#include "board/data/screw_game_config.h"
#include "board/state/stage_item.h"
#include "engine/animation/animator.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(StageAnimArea)

void StageAnimArea::OnWake() { m_BoxAnimator->SetEnabled(false); }

void StageAnimArea::PlayBoxClosingAnimation(const Ref<StageItem>& stageView, Action onComplete) {
    _curStageView = stageView;
    _onComplete = std::move(onComplete);
    GetNode().SetWorldPosition(stageView->GetNode().WorldPosition());
    stageView->GetNode().SetParent(m_StageAnimTransform);
    stageView->CloseLid();
    m_BoxAnimator->SetEnabled(true);
    m_BoxAnimator->Rebind();
    m_BoxAnimator->Play("Box");
}

void StageAnimArea::HandleAnimationEvent(const std::string& moment) {
    if (!_curStageView) return;
    if (moment == "lizi") PlayCoinAppearAnimation();
    if (moment == "complete") Finish();
}

void StageAnimArea::PlayCoinAppearAnimation() {
    // The routine runs on the box, not on this area.
    if (ScrewGameConfig::DoubleBoxMode()) StartRoutine(_curStageView, _curStageView->PlayCoinAppearAnimation());
}

void StageAnimArea::Finish() {
    _curStageView->GetNode().SetParent(GetNode().Parent());
    _curStageView->GetNode().SetScale(1);
    _onComplete();
}

}  // namespace nuvora
