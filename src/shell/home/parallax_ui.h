/// Moves a decoration by a share of another node's movement, so that it seems to lie further away.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class ParallaxUI final : public Component {
private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    Ref<Node> relativeRect;
    /// Its own node if left out.
    OptionalRef<Node> rect;
    float moveRate = 0;
    Vec2 _startPos{0};

    NV_COMPONENT(ParallaxUI, Component, relativeRect, rect, moveRate)
};

}  // namespace nuvora
