/*
 * Turns presses, moves, releases and the wheel into calls on the handlers of the nodes that were
 * hit. `Press` picks the targets with one hit test, and later moves do not choose new ones. `Move`
 * reports crossings and may turn the press into a drag; `Release` makes a last move, settles the
 * click and ends in `Cancel`, which closes whatever is still open.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/input/click_dispatcher.h"
#include "engine/input/delivery.h"
#include "engine/input/hit_test.h"
#include "engine/input/selection.h"
#include "engine/render/camera.h"

namespace nuvora {
namespace {

// Measured straight from where the press began: 6 pixels across and 8 up make exactly 10, which
// starts the drag.
constexpr float kDragSlackPixels = 10;

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::any_of(nodes, [&](const Ref<Node>& other) { return other == node; });
}

}  // namespace

void PointerRouter::Press(Vec2 position) {
    // If the release of an earlier press never came, its handlers get their closing calls here,
    // before the targets are replaced.
    Cancel();
    _held = true;
    _event.position = _event.pressPosition = position;
    _event.world = _event.pressWorld = Camera::ScreenToWorld(position);
    const Hit hit = HitTest(_event.world);
    CrossTo(hit.graphic);
    // A press inside the selected node keeps the selection; one elsewhere, or on no graphic at
    // all, clears it before any handler hears of the press.
    if (NearestWith<SelectionHandler>(hit.graphic) != Selection::Current()) Selection::Set(nullptr);

    _pressTarget = NearestWith<PressHandler>(hit.graphic);
    _clickTarget = NearestWith<ClickHandler>(hit.graphic);
    _dragTarget = NearestWith<DragHandler>(hit.graphic);
    _colliderTarget = hit.collider;
    Deliver(_pressTarget, &PressHandler::OnPointerDown, _event);
    Deliver(_dragTarget, &DragHandler::OnGrab, _event);
    Deliver(_colliderTarget, &ColliderHandler::OnColliderDown, _event);
}

void PointerRouter::Move(Vec2 position) {
    // A pointer at rest is not tested again, so a release on the same spot keeps the hit of the
    // last test.
    if (!_held || position == _event.position) return;
    _event.position = position;
    _event.world = Camera::ScreenToWorld(position);
    // A collider keeps the press to its end: graphics that the pointer passes over get no
    // crossings and no drag.
    if (_colliderTarget) return Deliver(_colliderTarget, &ColliderHandler::OnColliderDrag, _event);
    CrossTo(HitTest(_event.world).graphic);
    if (StartsDrag()) BeginDrag();
    if (_dragging) Deliver(_dragTarget, &DragHandler::OnDrag, _event);
}

bool PointerRouter::StartsDrag() const {
    const DragHandler* handler = _dragTarget && !_dragging ? HandlerOn<DragHandler>(*_dragTarget) : nullptr;
    if (!handler) return false;
    return handler->DragsAtOnce() || glm::distance(_event.position, _event.pressPosition) >= kDragSlackPixels;
}

void PointerRouter::BeginDrag() {
    _dragging = true;
    _clickTarget = nullptr;
    // The drag takes the press over, so a press handler on another node gets its up now. One on
    // the same node waits for the release.
    if (_pressTarget != _dragTarget) Deliver(std::exchange(_pressTarget, {}), &PressHandler::OnPointerUp, _event);
    Deliver(_dragTarget, &DragHandler::OnBeginDrag, _event);
}

void PointerRouter::Release(Vec2 position) {
    if (!_held) return;
    Move(position);
    // A control that has shrunk under a resting finger is still the one that was meant.
    const bool clicked = _clickTarget && NearestWith<ClickHandler>(_event.hit) == _clickTarget;
    Deliver(std::exchange(_pressTarget, {}), &PressHandler::OnPointerUp, _event);
    if (clicked) ClickDispatcher::Dispatch(_clickTarget, _event);
    Cancel();
}

void PointerRouter::Cancel() {
    _held = false;
    // Targets are emptied before their handlers are called, so a handler that leads back here does
    // not cause a second up.
    Deliver(std::exchange(_pressTarget, {}), &PressHandler::OnPointerUp, _event);
    Deliver(std::exchange(_colliderTarget, {}), &ColliderHandler::OnColliderUp, _event);
    if (std::exchange(_dragging, false)) Deliver(_dragTarget, &DragHandler::OnEndDrag, _event);
    CrossTo(nullptr);
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) const {
    PointerEvent event;
    event.position = position;
    event.world = Camera::ScreenToWorld(position);
    event.wheel = notches;
    event.hit = HitTest(event.world).graphic;
    Deliver(NearestWith<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

// Compares the chain from the hit node to its root with the previous one. Going from one child to
// its sibling exits the first and enters the second, while their common parent hears nothing.
// Exits go out before enters.
void PointerRouter::CrossTo(const Ref<Node>& hit) {
    _event.hit = hit;
    std::vector<Ref<Node>> chain;
    for (Ref<Node> node = hit; node; node = node->Parent()) chain.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(_entered, chain);
    for (const Ref<Node>& node : before) {
        if (!Holds(chain, node)) Deliver(node, &CrossingHandler::OnPointerExit, _event);
    }
    for (const Ref<Node>& node : chain) {
        if (!Holds(before, node)) Deliver(node, &CrossingHandler::OnPointerEnter, _event);
    }
}

}  // namespace nuvora
