/*
 * Registers running colliders with the `PhysicsWorld` and builds their fixtures. Enabling,
 * disabling and shape changes all go through `ShapeChanged`, which marks the node's body, if it
 * has one.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Collider)

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    ShapeChanged();
}

void Collider::AddShape(b2Body& body, const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = _friction;
    fixture.isSensor = _trigger;
    fixture.filter.groupIndex = static_cast<int16>(GetNode().Layer());
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D copies the shape, so callers may pass a local one, as `CircleCollider` does.
    body.CreateFixture(&fixture);
}

void Collider::ShapeChanged() {
    static uint64_t versionsSoFar = 0;
    _shapeVersion = ++versionsSoFar;
    if (RigidBody* body = GetNode().FindRaw<RigidBody>()) body->MarkChanged();
}

void Collider::OnEnable() {
    static int collidersSoFar = 0;
    _serial = ++collidersSoFar;
    PhysicsWorld::Instance().colliders.push_back(this);
    ShapeChanged();
}

void Collider::OnDisable() {
    std::erase(PhysicsWorld::Instance().colliders, this);
    ShapeChanged();
}

void Collider::EnsureBody() {
    // A body found or made once is kept; only a node without one gets a frozen body.
    if (_body || (_body = GetNode().Get<RigidBody>())) return;
    _body = GetNode().Add<RigidBody>();
    _body->SetConstraints(Freeze::All);
}

}  // namespace nuvora
