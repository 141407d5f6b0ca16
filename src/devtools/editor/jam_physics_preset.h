/// Physics values that the plank tab lets a designer note down. They last while the editor runs and reach no level.
#pragma once

#include "base/math.h"

namespace nuvora::NuvoraEditor {

struct JamPhysicsPreset {
    static constexpr float gravityScaleOnFall = 1.2f;

    Vec2 shadowOffset{-2, -6};
    float gravityScale = 0.6f;
    float angularDrag = 0;
    float mass = 1;
    bool useAutoMass = false;
};

}  // namespace nuvora::NuvoraEditor
