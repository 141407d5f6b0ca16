/// What a tap at a point would reach.
#pragma once

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {

class DrawOrder;
class Node;

/// At most one of the two is set.
struct Hit {
    /// The node of the topmost graphic that takes taps.
    Ref<Node> graphic;
    /// The node with the `ColliderHandler` of the nearest collider, unless such a graphic is drawn over it.
    Ref<Node> collider;
};

Hit HitTest(Vec2 world);
/// For many points of one moment: working out the order is most of the cost.
Hit HitTest(const DrawOrder& order, Vec2 world);

}  // namespace nuvora
