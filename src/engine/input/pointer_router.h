/// Follows one press from down to up and tells the handlers that it concerns.
#pragma once

#include <vector>

#include "engine/input/handlers.h"

namespace nuvora {

class PointerRouter final {
public:
    /// Positions are screen pixels.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    /// Ends the press without a click.
    void Cancel();
    void Wheel(Vec2 position, Vec2 notches) const;

    bool Held() const { return _held; }

private:
    /// Tells the nodes that the pointer has left and come into.
    void CrossTo(const Ref<Node>& hit);
    bool StartsDrag() const;
    void BeginDrag();

    PointerEvent _event;
    std::vector<Ref<Node>> _entered;
    Ref<Node> _pressTarget;
    Ref<Node> _clickTarget;
    Ref<Node> _dragTarget;
    Ref<Node> _colliderTarget;
    bool _held = false;
    bool _dragging = false;
};

}  // namespace nuvora
