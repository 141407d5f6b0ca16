/// A trigger along the bottom edge of what can be seen of the board. It reports where a falling jam disappears, for the
/// burst shown there.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Collider;

class JamFallParticleBounds final : public Component {
public:
    /// Along the top of the level's dock, or the bottom of the screen without one.
    void AlignScreenBottom();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other);

    NV_COMPONENT(JamFallParticleBounds, Component)
};

}  // namespace nuvora
