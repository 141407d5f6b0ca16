/// The standard speed profiles, and hand-drawn ones.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/reflect.h"

namespace nuvora {

// clang-format off
/// `Step` holds the start value until the very end. The others come in threes: slow start, slow end, both.
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
NV_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
        InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)
// clang-format on

/// Exactly 0 at or before t = 0 and exactly 1 from t = 1 on.
float Evaluate(Ease ease, float t);

/// A smooth line through (time, value) points that never overshoots them; straight when there are only two.
/// In a template: `{points=[0,0 0.4,0.2 1,1]}`.
struct Curve {
    std::vector<Vec2> points{{0, 0}, {1, 1}};
    NV_RECORD(Curve, points)

    float Evaluate(float t) const;
};

}  // namespace nuvora
