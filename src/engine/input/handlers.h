/// What a component derives from, next to `Component`, to hear of the pointer, the selection and the keys. An event
/// goes to the nearest node, from the one that was hit upwards, with a running handler of its kind, and to all on that
/// node.
#pragma once

#include <string_view>

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {

class Node;
struct KeyInput;

struct PointerEvent {
    /// In screen pixels from the bottom left corner, and the same point in the world.
    Vec2 position{0};
    Vec2 world{0};
    /// Where the press began.
    Vec2 pressPosition{0};
    Vec2 pressWorld{0};
    /// Wheel notches; positive is away from the player, or to the right.
    Vec2 wheel{0};
    /// The node of the graphic under the pointer.
    Ref<Node> hit;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is let go, or as soon as a handler on another node starts to drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Told on the node that is hit and on all its ancestors. The mouse is a touch: it enters just before the press and
/// exits just after the release.
class CrossingHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~CrossingHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and let go on the same node, with no drag in between.
    virtual void OnClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A press that may become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Without the few pixels of slack that keep a shaky tap a tap.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// For the board: the nearest collider with such a handler gets the press, unless UI is drawn over it there.
class ColliderHandler {
public:
    virtual void OnColliderDown(const PointerEvent&) {}
    /// Each time the pressed pointer moves.
    virtual void OnColliderDrag(const PointerEvent&) {}
    virtual void OnColliderUp(const PointerEvent&) {}

protected:
    ~ColliderHandler() = default;
};

/// Told on the selected node only. A press anywhere outside that node clears the selection.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectionHandler() = default;
};

/// The selected node has the keyboard.
class KeyHandler {
public:
    virtual void OnKeyDown(const KeyInput&) = 0;
    virtual void OnTextTyped(std::string_view) {}

protected:
    ~KeyHandler() = default;
};

/// Can refuse hits on the graphics of its node and of all below it.
class RaycastFilter {
public:
    virtual bool AllowsHit(Vec2 world) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace nuvora
