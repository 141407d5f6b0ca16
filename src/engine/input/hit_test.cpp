#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/input/delivery.h"
#include "engine/input/handlers.h"
#include "engine/input/raycaster.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/scene/component_type.h"

namespace nuvora {
namespace {

bool TakesTap(const Graphic& graphic, Vec2 world) {
    const Ref<Raycaster> raycaster = graphic.GetNode().GetInParents<Raycaster>();
    if (!raycaster || !raycaster->Running()) return false;
    for (const Node* node = &graphic.GetNode(); node; node = node->RawParent()) {
        const RaycastFilter* filter = HandlerOn<RaycastFilter>(*node);
        if (filter && !filter->AllowsHit(world)) return false;
    }
    return true;
}

Ref<Graphic> TopGraphic(const DrawOrder& order, Vec2 world) {
    for (const Ref<Graphic>& graphic : order.GraphicsAt(world)) {
        if (TakesTap(*graphic, world)) return graphic;
    }
    return nullptr;
}

Ref<Node> NearestCollider(Vec2 world) {
    for (const Ref<Collider>& collider : Physics::OverlapPoint(world)) {
        if (Ref<Node> node = NearestWith<ColliderHandler>(&collider->GetNode())) return node;
    }
    return nullptr;
}

/// These two go by the registered types: a failing dynamic cast is dear, and most components on screen are neither.
const Graphic* AsGraphic(const Component& component) {
    static const ComponentType& graphic = Graphic::StaticType();
    return component.Type().Is(graphic) ? static_cast<const Graphic*>(&component) : nullptr;
}

bool HasRaycaster(const Node& node) {
    static const ComponentType& raycaster = Raycaster::StaticType();
    return std::ranges::any_of(node.RawComponents(), [](const std::unique_ptr<Component>& component) {
        return &component->Type() == &raycaster;
    });
}

/// Whether a graphic of the subtree that runs, takes taps and contains the point may take the tap. A nested raycaster
/// answers for its own subtree.
bool MayTake(const Node& node, Vec2 world) {
    for (const auto& component : node.RawComponents()) {
        const Graphic* graphic = AsGraphic(*component);
        if (graphic && graphic->Running() && graphic->RaycastTarget() && graphic->Contains(world)) return true;
    }
    return std::ranges::any_of(node.RawChildren(), [&](const std::unique_ptr<Node>& child) {
        return child->Active() && !HasRaycaster(*child) && MayTake(*child, world);
    });
}

/// Whether any graphic may take a tap at the point; most taps on the board find none, and then the order is not needed.
bool AnyGraphicMayTake(Vec2 world) {
    return std::ranges::any_of(Raycaster::AllRunning(),
                               [&](const Raycaster* raycaster) { return MayTake(raycaster->GetNode(), world); });
}

/// Whether the first thing that the node draws, its body, comes after the graphic. Effects on top of it don't count.
bool DrawnOver(const DrawOrder& order, const Node& node, const Graphic& graphic) {
    bool passedGraphic = false;
    for (const DrawOrder::Step& step : order.Steps()) {
        if (step.drawable->GetNode().IsInside(node)) return passedGraphic;
        passedGraphic |= step.drawable == &graphic;
    }
    return false;
}

}  // namespace

Hit HitTest(Vec2 world) {
    if (!AnyGraphicMayTake(world)) return {nullptr, NearestCollider(world)};
    return HitTest(DrawOrder(), world);
}

Hit HitTest(const DrawOrder& order, Vec2 world) {
    const Ref<Graphic> graphic = TopGraphic(order, world);
    const Ref<Node> collider = NearestCollider(world);
    if (!graphic || (collider && DrawnOver(order, *collider, *graphic))) return {nullptr, collider};
    return {&graphic->GetNode(), nullptr};
}

}  // namespace nuvora
