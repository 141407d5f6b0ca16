/// Lets the graphics of the canvas on its node take taps. A nested canvas without one follows the canvas above it.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace nuvora {

class Raycaster final : public Component {
public:
    /// Those that run now, in no particular order. Only they can let a tap reach a graphic.
    static std::span<const Raycaster* const> AllRunning();

protected:
    void OnEnable() override;
    void OnDisable() override;

    NV_COMPONENT(Raycaster, Component)
};

}  // namespace nuvora
