/// Runs a slider to a value, on real time. Each whole number on the way is a lap: the bar fills and starts again.
#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace nuvora {

class Slider;

class SliderAnim final : public Component {
public:
    /// The one on the slider's node, added if need be.
    static Ref<SliderAnim> Get(const Ref<Slider>& slider);

    Ref<Slider> GetSlider() const;
    float Value() const;
    /// Stops the run.
    void ForceSetValue(float value);
    /// Laps that an interrupted run still owed are added. With `stayMax`, a whole number shows as full, not empty.
    void SetProgress(float endValue, std::optional<float> startValue, float duration, Action onComplete = {},
                     bool stayMax = false);

private:
    void SetValue(float value, bool stayMax);

    float mEndValue = 0;
    float mCurValue = 0;
    Tween mTween;

    NV_COMPONENT(SliderAnim, Component)
};

}  // namespace nuvora
