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

/// Gives false if neither had anyone listening, so that no code ran.
bool TellBoth(const Ref<Collider>& a, const Ref<Collider>& b, Event<Collider&> Collider::*event) {
    if (!a || !b || ((*a.*event).Empty() && (*b.*event).Empty())) return false;
    Guarded([&] { (*a.*event).Raise(*b); });
    if (a && b) Guarded([&] { (*b.*event).Raise(*a); });
    return true;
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
    // Otherwise the solver would test the pair's overlap on every step, only for nobody to hear of it. Refused here, it
    // never becomes a contact, and the contacts that do are made in the same order as before.
    if (ColliderOf(a).IsSilent() || ColliderOf(b).IsSilent()) return false;
    // Each shape carries its node's layer as its group.
    return _collidesWith[a->GetFilterData().groupIndex & 31] & LayerBit(b->GetFilterData().groupIndex);
}

void PhysicsWorld::Step(float seconds) {
    FollowScene();
    for (RigidBody* body : bodies) body->RememberPose();
    _solver.Step(seconds, kVelocityIterations, kPositionIterations);
    _sceneFollowed = !ReportTouches();
}

void PhysicsWorld::Show(float fraction) {
    // Straight after a step that told nobody of a touch, no code has run since that step followed the scene, and a
    // second look, at every body and collider, would find nothing new.
    if (!std::exchange(_sceneFollowed, false)) FollowScene();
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

void PhysicsWorld::FindContacts() {
    _contacts.clear();
    for (b2Contact* contact = _solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider &a = ColliderOf(contact->GetFixtureA()), &b = ColliderOf(contact->GetFixtureB());
        _contacts.push_back({std::minmax(a._serial, b._serial), &a, &b});
    }
    // Of several contacts between two colliders, the first in the solver's list stands for them.
    std::ranges::stable_sort(_contacts, {}, &Contact::key);
    const auto repeated = std::ranges::unique(_contacts, {}, &Contact::key);
    _contacts.erase(repeated.begin(), repeated.end());
}

bool PhysicsWorld::ReportTouches() {
    FindContacts();
    bool told = false;
    std::swap(_touches, _spare);
    std::vector<Touch>& before = _spare;
    _touches.clear();
    // Both lists go by key, so one walk along each finds what they share.
    size_t next = 0;
    for (const Contact& contact : _contacts) {
        while (next < before.size() && before[next].key < contact.key) ++next;
        const bool known = next < before.size() && before[next].key == contact.key;
        // A touch that goes on keeps its references, which are dearer to make than to move.
        if (known && before[next].a == contact.a && before[next].b == contact.b) {
            _touches.push_back(std::move(before[next]));
        } else {
            _touches.push_back({contact.key, contact.a, contact.b, !known});
        }
    }
    next = 0;
    for (const Touch& touch : before) {
        while (next < _touches.size() && _touches[next].key < touch.key) ++next;
        const bool goesOn = next < _touches.size() && _touches[next].key == touch.key;
        if (!goesOn && HasTrigger(touch.a, touch.b)) told |= TellBoth(touch.a, touch.b, &Collider::onTriggerExit);
    }
    for (Touch& touch : _touches) {
        const bool trigger = HasTrigger(touch.a, touch.b);
        if (std::exchange(touch.fresh, false))
            told |= TellBoth(touch.a, touch.b, trigger ? &Collider::onTriggerEnter : &Collider::onCollisionEnter);
        if (trigger) told |= TellBoth(touch.a, touch.b, &Collider::onTriggerStay);
    }
    _spare.clear();
    return told;
}

}  // namespace nuvora
