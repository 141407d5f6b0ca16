/// Lets the graphics of the canvas on its node take taps. A nested canvas without one follows the canvas above it.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Raycaster final : public Component {
    NV_COMPONENT(Raycaster, Component)
};

}  // namespace nuvora
