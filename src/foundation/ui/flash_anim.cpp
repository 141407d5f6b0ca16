/*
 * Builds one endless sequence on waking; `Play` and `Stop` resume and pause it rather than make a
 * new one.
 */
#include "foundation/ui/flash_anim.h"

#include "engine/scene/register.h"

namespace nuvora {
namespace {

constexpr float kRestTime = 1.5f;

}  // namespace

NV_REGISTER(FlashAnim)

void FlashAnim::OnWake() {
    if (!m_RTFLine) return;
    // With the default `MoveTime` of 2, a round takes 3.5 seconds: the sweep and then the rest.
    mSequence = Tween::Sequence(this)
                    .Append(Tween::LocalMoveX(m_RTFLine, EndX, MoveTime).Ease(Ease::Linear))
                    .AppendInterval(kRestTime)
                    .Loops(Tween::kForever)
                    .RealTime();
}

void FlashAnim::Play() {
    GetNode().SetActive(true);
    mSequence.Play();
}

void FlashAnim::Stop() {
    GetNode().SetActive(false);
    mSequence.Pause();
}

}  // namespace nuvora
