/*
 * Turns a slider position into a multiplier and keeps the slider moving.
 */
#include "shell/level_popups/multiplier_swing.h"

#include "engine/ui/slider.h"

namespace nuvora {
namespace {

constexpr float kCrossingTime = 1.25f;

}  // namespace

float MultiplierAt(std::span<const MultiplierStep> steps, float value) {
    // Folds the right half onto the left: 0.75 counts as 0.25 from the end.
    const float fromEnd = value > 0.5f ? 1 - value : value;
    const auto step = std::ranges::find_if(steps, [=](const MultiplierStep& s) { return fromEnd <= s.reach; });
    // A distance beyond the last reach gets the last step, so `steps` must not be empty.
    return (step == steps.end() ? steps.back() : *step).multiplier;
}

Tween StartSwing(const Ref<Slider>& slider) {
    slider->SetValue(0);
    // One crossing takes 1.25 seconds, so to and fro takes 2.5.
    return Tween::Value(slider, 0, 1, kCrossingTime, [slider](float value) { slider->SetValue(value); })
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace nuvora
