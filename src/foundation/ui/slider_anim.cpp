/*
 * Tweens a running total and shows its fractional part, so one run can fill the bar several times.
 * `SetProgress` sets the range, and each value of the tween passes through `SetValue`, which wraps
 * it.
 */
#include "foundation/ui/slider_anim.h"

#include "engine/scene/register.h"
#include "engine/ui/slider.h"

namespace nuvora {
namespace {

constexpr float kWholeLapTolerance = 1e-6f;

}  // namespace

NV_REGISTER(SliderAnim)

Ref<SliderAnim> SliderAnim::Get(const Ref<Slider>& slider) {
    return slider ? slider->GetNode().GetOrAdd<SliderAnim>() : nullptr;
}

Ref<Slider> SliderAnim::GetSlider() const { return GetNode().Get<Slider>(); }

float SliderAnim::Value() const { return GetSlider()->Value(); }

void SliderAnim::ForceSetValue(float value) {
    mTween.Kill();
    SetValue(value, true);
}

void SliderAnim::SetProgress(float endValue, std::optional<float> startValue, float duration, Action onComplete,
                             bool stayMax) {
    mTween.Kill();
    // Uses the old run's numbers, so it must come before `mCurValue` is replaced. Stopped at 1.2
    // on the way to 3.4, a run owes 3 - 1 = 2 laps; a new end of 0.5 becomes 2.5.
    mEndValue = std::max(0.f, std::floor(mEndValue) - std::floor(mCurValue)) + endValue;
    mCurValue = startValue.value_or(Value());
    const auto show = [this, stayMax](float value) { SetValue(mCurValue = value, stayMax); };
    mTween = Tween::Value(this, mCurValue, mEndValue, duration, show)
                 .Ease(Ease::OutQuad)
                 .RealTime()
                 .OnComplete(this, std::move(onComplete));
}

void SliderAnim::SetValue(float value, bool stayMax) {
    if (value >= 1) {
        value -= std::floor(value);
        // A total of 2 wraps to 0, which `stayMax` turns into a full bar.
        if (stayMax && value < kWholeLapTolerance) value = 1;
    }
    GetSlider()->SetValue(value);
}

}  // namespace nuvora
