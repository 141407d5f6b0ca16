/*
 * Gives a disc to queries in world space and to the solver as a fixture, both sized by
 * `ScaledRadius`.
 */
#include "engine/physics/circle_collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(CircleCollider)

Rect CircleCollider::Bounds() const {
    return Rect::Around(GetNode().ToWorld(_offset), Vec2(2 * ScaledRadius(GetNode().WorldScale())));
}

bool CircleCollider::Overlaps(Vec2 center, float radius) const {
    return glm::distance(center, GetNode().ToWorld(_offset)) <= radius + ScaledRadius(GetNode().WorldScale());
}

void CircleCollider::AddShapes(b2Body& body, Vec2 scale) {
    b2CircleShape circle;
    circle.m_p = ToSolver(_offset * scale);
    circle.m_radius = ScaledRadius(scale);
    // Under a scale of 0, for instance, no fixture is made.
    if (circle.m_radius > b2_linearSlop) AddShape(body, circle);
}

// The larger axis counts, without its sign: a radius of 0.5 under (2, -3) becomes 1.5.
float CircleCollider::ScaledRadius(Vec2 scale) const {
    return _radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

}  // namespace nuvora
