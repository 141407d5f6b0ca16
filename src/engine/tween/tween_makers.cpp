// The tweens that know about nodes and components.
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "platform/log.h"

namespace nuvora {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

// Tweens a pair of coordinates through a getter and a setter of `Node`. The node is also the
// tween's owner, so neither is called once it is gone.
Tween Both(const TweenTarget& target, Getter get, Setter set, Vec2 to, float duration) {
    const Ref<Node> node = target.node;
    const auto read = [=] { return (*node.*get)(); };
    return Tween::To(
               node, read, [=](Vec2 value) { (*node.*set)(value); }, to, duration)
        .Id(target.given);
}

/// Leaves the other axis free for other tweens.
Tween OneAxis(const TweenTarget& target, Getter get, Setter set, int axis, float to, float duration) {
    const Ref<Node> node = target.node;
    const auto write = [=](float value) {
        // Reads both coordinates afresh for each write, so what another tween has just done to the
        // other one is kept.
        Vec2 both = (*node.*get)();
        both[axis] = value;
        (*node.*set)(both);
    };
    return Tween::To(
               node, [=] { return (*node.*get)()[axis]; }, write, to, duration)
        .Id(target.given);
}

// Finds the point at a fraction of the line's whole length. For (0,0), (3,0), (3,4) the length is
// 7, so 0.5 leaves 3.5 to walk: the first segment uses up 3, and the remaining 0.5 of 4 gives
// (3,0.5). There must be at least one point.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
    // Lands on the last point exactly, with no rounding from the sums below.
    if (fraction == 1) return points.back();
    float left = 0;
    for (size_t i = 1; i < points.size(); ++i) left += glm::distance(points[i - 1], points[i]) * fraction;
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Repeated points make segments of length 0, which would divide by zero here.
        if (length > 0 && left <= length) return Lerp(points[i - 1], points[i], left / length);
        left -= length;
    }
    // Reached when an overshooting ease gives a fraction above 1, when rounding leaves a
    // remainder, or when the line has no length.
    return points.back();
}

// Tweens a fraction from 0 to 1 and turns it into a position at each write, so the ease acts on
// the distance covered, not on single segments.
Tween Along(const TweenTarget& target, Getter get, Setter set, std::vector<Vec2> points, float duration) {
    const Ref<Node> node = target.node;
    // Shared, because `begin` adds a point that `move` has to see.
    const auto path = std::make_shared<std::vector<Vec2>>(std::move(points));
    // Runs as the getter, once, when the tween starts. The node's position at that moment becomes
    // the first point, and a restart goes back to it without adding another.
    const auto begin = [=] {
        path->insert(path->begin(), (*node.*get)());
        return 0.f;
    };
    const auto move = [=](float fraction) { (*node.*set)(PointAlong(*path, fraction)); };
    return Tween::To(node, begin, move, 1.f, duration).Id(target.given);
}

// The angles are passed on unwrapped, so the caller's `start` alone decides which way and how far
// the node turns.
Tween Turn(const TweenTarget& target, std::function<float()> start, float degrees, float duration) {
    const Ref<Node> node = target.node;
    const auto turn = [=](float angle) { node->SetRotation(angle); };
    return Tween::To(node, std::move(start), turn, degrees, duration).Id(target.given);
}

/// The numbers of a listed field, which stay in place for as long as the component lives.
std::span<float> Numbers(const Ref<Component>& component, std::string_view name) {
    // A null component, an unknown name and a field without numbers all end in an empty span.
    const ComponentType::Field* field = component ? component->Type().FindField(name) : nullptr;
    return field && field->numbers ? field->numbers(*component) : std::span<float>();
}

// The empty handle can still be chained or added to a sequence, where it has no effect. A null
// target is not logged.
Tween Untweenable(const Ref<Component>& target) {
    if (target) Log::Error("[Tween] {} has no colour to change", target->GetNode().Path());
    return {};
}

}  // namespace

Tween Tween::MoveTo(const TweenTarget& node, Vec2 position, float duration) {
    return Both(node, &Node::WorldPosition, &Node::SetWorldPosition, position, duration);
}

Tween Tween::LocalMoveTo(const TweenTarget& node, Vec2 position, float duration) {
    return Both(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween Tween::LocalMoveX(const TweenTarget& node, float x, float duration) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, duration);
}

Tween Tween::LocalMoveY(const TweenTarget& node, float y, float duration) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, duration);
}

Tween Tween::MoveBy(const TweenTarget& node, Vec2 offset, float duration) {
    // The offset goes in as the end value, and the start is added when the tween starts: (0,7)
    // from (2,3) ends at (2,10).
    return AnchorMoveTo(node, offset, duration).Relative();
}

Tween Tween::AnchorMoveTo(const TweenTarget& node, Vec2 position, float duration) {
    return Both(node, &Node::Position, &Node::SetPosition, position, duration);
}

Tween Tween::AnchorMoveX(const TweenTarget& node, float x, float duration) {
    return OneAxis(node, &Node::Position, &Node::SetPosition, 0, x, duration);
}

Tween Tween::AnchorMoveY(const TweenTarget& node, float y, float duration) {
    return OneAxis(node, &Node::Position, &Node::SetPosition, 1, y, duration);
}

Tween Tween::SizeTo(const TweenTarget& node, Vec2 sizeDelta, float duration) {
    return Both(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween Tween::ScaleTo(const TweenTarget& node, Vec2 scale, float duration) {
    return Both(node, &Node::Scale, &Node::SetScale, scale, duration);
}

Tween Tween::ScaleTo(const TweenTarget& node, float scale, float duration) {
    return ScaleTo(node, Vec2(scale), duration);
}

Tween Tween::RotateTo(const TweenTarget& node, float degrees, float duration) {
    const auto nearest = [target = node.node, degrees] {
        // Shifts the start by whole turns to within 180 degrees of the goal, so the end value
        // stays as given. From 350 to 10 the remainder of 340 is -20, so the turn runs from -10 to
        // 10.
        return degrees + std::remainder(target->Rotation() - degrees, 360.f);
    };
    return Turn(node, nearest, degrees, duration);
}

Tween Tween::RotateBy(const TweenTarget& node, float degrees, float duration) {
    // The angle is not reduced, so 720 makes two full turns.
    return Turn(
               node, [target = node.node] { return target->Rotation(); }, degrees, duration)
        .Relative();
}

Tween Tween::Path(const TweenTarget& node, std::vector<Vec2> points, float duration) {
    return Along(node, &Node::WorldPosition, &Node::SetWorldPosition, std::move(points), duration);
}

Tween Tween::LocalPath(const TweenTarget& node, std::vector<Vec2> points, float duration) {
    return Along(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), duration);
}

Tween Tween::FadeTo(const Ref<Component>& target, float alpha, float duration) {
    std::span<float> field = Numbers(target, "alpha");
    // The last number of a colour is its alpha, so `back()` suits both fields.
    if (field.empty()) field = Numbers(target, "color");
    if (field.empty()) return Untweenable(target);
    // The span does not own the numbers. It stays usable because the component is also the tween's
    // owner, and the tween ends with it.
    const auto write = [=](float value) {
        field.back() = value;
        // Writing through the span bypasses the component, so it has to be told.
        target->OnFieldsChanged();
    };
    return To(
        target, [=] { return field.back(); }, write, alpha, duration);
}

Tween Tween::ColorTo(const Ref<Component>& target, Color color, float duration) {
    const std::span<float> field = Numbers(target, "color");
    // The code below reads and writes exactly four numbers: red, green, blue and alpha.
    if (field.size() != 4) return Untweenable(target);
    const auto write = [=](Color value) {
        std::ranges::copy(std::array{value.r, value.g, value.b, value.a}, field.begin());
        target->OnFieldsChanged();
    };
    return To(
        target,
        [=] {
            return Color{field[0], field[1], field[2], field[3]};
        },
        write, color, duration);
}

}  // namespace nuvora
