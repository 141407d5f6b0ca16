/// The pointer that swings across a row of multipliers until the player stops it. The row is symmetric, with the best
/// multiplier in the middle.
#pragma once

#include <span>

#include "engine/tween/tween.h"

namespace nuvora {

class Slider;

struct MultiplierStep {
    /// How far from the nearer end of the slider it reaches, that value included.
    float reach = 0;
    float multiplier = 0;
};

/// The steps run from the ends to the middle.
float MultiplierAt(std::span<const MultiplierStep> steps, float value);

/// From the left end to and fro without end, until the slider is gone.
Tween StartSwing(const Ref<Slider>& slider);

}  // namespace nuvora
