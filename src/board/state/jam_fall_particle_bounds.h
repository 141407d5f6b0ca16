/// A trigger along the bottom edge of the screen. It reports where a falling jam disappears, for the burst shown there.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Collider;

class JamFallParticleBounds final : public Component {
public:
    void AlignScreenBottom();

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other);

    NV_COMPONENT(JamFallParticleBounds, Component)
};

}  // namespace nuvora
