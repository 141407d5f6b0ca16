#include "engine/physics/physics_world.h"

#include "engine/guarded.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace nuvora {
namespace {

constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 6;

Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

void TellBoth(const Ref<Collider>& a, const Ref<Collider>& b, Event<Collider&> Collider::*event) {
    if (a && b) Guarded([&] { (*a.*event).Raise(*b); });
    if (a && b) Guarded([&] { (*b.*event).Raise(*a); });
}

bool HasTrigger(const Ref<Collider>& a, const Ref<Collider>& b) { return a && b && (a->IsTrigger() || b->IsTrigger()); }

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: the scene's components may outlive every static.
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

PhysicsWorld::PhysicsWorld() : _solver({0, -Physics::kGravity}) {
    const b2BodyDef fixed;
    _ground = _solver.CreateBody(&fixed);
    _collidesWith.fill(~0u);
    _solver.SetContactFilter(this);
    // Planks are slow and thick, so sweeping them for missed hits would only cost time.
    _solver.SetContinuousPhysics(false);
}

void PhysicsWorld::Connect(b2JointDef& definition, b2Joint*& slot) {
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&slot);
    slot = _solver.CreateJoint(&definition);
}

void PhysicsWorld::Disconnect(b2Joint* joint) {
    if (!joint) return;
    *reinterpret_cast<b2Joint**>(joint->GetUserData().pointer) = nullptr;
    _solver.DestroyJoint(joint);
}

void PhysicsWorld::DisconnectAll(b2Body& body) {
    while (b2JointEdge* edge = body.GetJointList()) Disconnect(edge->joint);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        uint32_t& mask = _collidesWith.at(row);
        mask = collide ? mask | LayerBit(column) : mask & ~LayerBit(column);
    }
    for (RigidBody* body : bodies) body->MarkChanged();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Each shape carries its node's layer as its group.
    return _collidesWith[a->GetFilterData().groupIndex & 31] & LayerBit(b->GetFilterData().groupIndex);
}

void PhysicsWorld::Step(float seconds) {
    FollowScene();
    for (RigidBody* body : bodies) body->RememberPose();
    _solver.Step(seconds, kVelocityIterations, kPositionIterations);
    ReportTouches();
}

void PhysicsWorld::Show(float fraction) {
    FollowScene();
    for (RigidBody* body : bodies) body->ShowPose(fraction);
}

void PhysicsWorld::FollowScene() {
    for (Collider* collider : colliders) collider->EnsureBody();
    bool anyMoved = false;
    for (RigidBody* body : bodies) anyMoved |= body->FollowNode();
    for (Joint* joint : joints) joint->EnsureConnected();
    // The solver does not look at contacts between sleeping bodies, however far one of them was carried.
    for (b2Body* body = _solver.GetBodyList(); anyMoved && body; body = body->GetNext()) body->SetAwake(true);
}

PhysicsWorld::Touches PhysicsWorld::PresentTouches() {
    Touches touches;
    for (b2Contact* contact = _solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider &a = ColliderOf(contact->GetFixtureA()), &b = ColliderOf(contact->GetFixtureB());
        touches.try_emplace(std::minmax(a._serial, b._serial), Touch{&a, &b});
    }
    return touches;
}

void PhysicsWorld::ReportTouches() {
    const Touches before = std::exchange(_touches, PresentTouches());
    for (const auto& [key, touch] : before) {
        if (!_touches.contains(key) && HasTrigger(touch.a, touch.b))
            TellBoth(touch.a, touch.b, &Collider::onTriggerExit);
    }
    for (const auto& [key, touch] : _touches) {
        const bool trigger = HasTrigger(touch.a, touch.b);
        if (!before.contains(key))
            TellBoth(touch.a, touch.b, trigger ? &Collider::onTriggerEnter : &Collider::onCollisionEnter);
        if (trigger) TellBoth(touch.a, touch.b, &Collider::onTriggerStay);
    }
}

}  // namespace nuvora
