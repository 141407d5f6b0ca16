/*
 * Turns pointer events into scale tweens. Each step goes through `Play`, which kills the running
 * tween first, so that two never pull at the scale together. A release springs back only if
 * `mIsStay` is set; nothing here clears it, so a subclass that cares about the pointer leaving
 * must do so itself.
 */
#include "foundation/ui/press_anim.h"

#include "engine/scene/register.h"
#include "engine/ui/selectable.h"

namespace nuvora {
namespace {

constexpr float kStepTime = 0.1f;
constexpr float kSettleTime = 0.08f;
constexpr float kDownScale = 0.95f;

}  // namespace

NV_REGISTER(PressAnim)

PressAnim::PressAnim(Ease ease, float upScale, bool secondUp)
    : DownSetting{kStepTime, ease, Vec2(kDownScale)},
      UpSetting{kStepTime, ease, Vec2(upScale)},
      NeedSecondUpSetting(secondUp),
      SecondUpSetting{kSettleTime, Ease::OutQuad} {}

void PressAnim::OnWake() {
    if (!m_ScaleTransform) m_ScaleTransform = &GetNode();
    if (!m_Selectable) m_Selectable = GetNode().Get<Selectable>();
    // Taken once on waking; relative steps multiply it and `Recover` restores it.
    mStartScale = m_ScaleTransform->Scale();
}

bool PressAnim::Responds() const { return mIsEnable && (!m_Selectable || m_Selectable->AcceptsInput()); }

void PressAnim::OnPointerDown(const PointerEvent&) {
    if (mIsPress || !Responds()) return;
    mIsPress = true;
    DownAnim();
    OnPressed();
}

void PressAnim::OnPointerUp(const PointerEvent&) {
    // The press flag is cleared even when no spring back follows, or the next press would be
    // ignored.
    if (std::exchange(mIsPress, false) && mIsEnable && mIsStay) UpAnim();
}

void PressAnim::OnPointerEnter(const PointerEvent&) {
    if (!Responds()) return;
    mIsStay = true;
    if (mIsPress) DownAnim();
}

void PressAnim::UpAnim() {
    const Tween up = Play(UpSetting);
    // By default the second step's factor is 1, so a bounce to 1.02 ends at the resting scale.
    if (NeedSecondUpSetting) up.OnComplete(this, [this] { Play(SecondUpSetting); });
}

Tween PressAnim::Play(const TweenSetting& step) {
    mTween.Kill();
    // With the default factor of 0.95, a control that woke at scale 2 dips to 1.9.
    mTween = Tween::ScaleTo(m_ScaleTransform, RelativeScale ? step.Scale * mStartScale : step.Scale, step.Duration)
                 .RealTime();
    return step.UseCurve ? mTween.Ease(step.Curve) : mTween.Ease(step.EaseType);
}

void PressAnim::Recover() {
    mTween.Kill();
    if (m_ScaleTransform) m_ScaleTransform->SetScale(mStartScale);
}

void PressAnim::SetAnimEnable(bool enable) {
    if (std::exchange(mIsEnable, enable) && !enable) Recover();
}

}  // namespace nuvora
