/*
 * Carries a scene node's placement, shapes and settings to a solver body, and the body's motion
 * back to the node. Work towards the solver is done only where something differs from what the
 * body last took, and the body itself is made when first needed. `_shown` and `_shownTransform`
 * keep the pose last passed either way, which tells a move by the scene from one made here.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// Differences below this are rounding, as from a change of parent.
constexpr float kTolerance = 1e-3f;
constexpr float kMinMass = 1e-3f;
/// For a body without shapes, such as a point of a rope.
constexpr float kPointInertiaPerMass = 0.05f;

bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < kTolerance; }

/// The solver aborts on numbers that overflow, and a typed or loaded one can be anything.
Vec2 WithinReach(Vec2 v) {
    constexpr float kReach = 1e4f;
    // NaN in either coordinate makes the sum NaN and replaces both; otherwise each is held on its
    // own: (30000, -7) becomes (10000, -7).
    return std::isnan(v.x + v.y) ? Vec2(kReach) : glm::clamp(v, -kReach, kReach);
}

}  // namespace

NV_REGISTER(RigidBody)

Vec2 RigidBody::Velocity() const { return _body ? FromSolver(_body->GetLinearVelocity()) : Vec2(0); }

void RigidBody::AddImpulse(Vec2 impulse) {
    if (!Running()) return;
    // The body may not exist yet, or its mass may be out of date, and the mass decides the speed
    // gained.
    FollowNode();
    _body->ApplyLinearImpulseToCenter(ToSolver(impulse), true);
}

void RigidBody::OnEnable() { PhysicsWorld::Instance().bodies.push_back(this); }

void RigidBody::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    std::erase(world.bodies, this);
    if (!_body) return;
    world.DisconnectAll(*_body);
    world.Solver().DestroyBody(std::exchange(_body, nullptr));
}

// Each stage can call for the next: placing makes the body and may ask for shapes, reshaping asks
// for the settings, and the pin comes last, at the final position. Only a new placement counts in
// the result.
bool RigidBody::FollowNode() {
    const bool moved = (!_body || GetNode().WorldTransform() != _shownTransform) && FollowPlacement();
    if (_reshape || _layer != GetNode().Layer()) Reshape();
    if (_changed) ApplySettings();
    if (_freeze == Freeze::Position && !_pin) Pin();
    return moved;
}

bool RigidBody::FollowPlacement() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    const Node& node = GetNode();
    const Pose pose{WithinReach(node.WorldPosition()), node.WorldRotation()};
    const Vec2 scale = WithinReach(node.WorldScale());
    _shownTransform = node.WorldTransform();
    const bool fresh = !_body;
    if (fresh) {
        const b2BodyDef definition;
        _body = world.Solver().CreateBody(&definition);
    }
    if (fresh || !Near(scale, _scale)) {
        _scale = scale;
        _reshape = true;
        world.DisconnectAll(*_body);
    } else if (Near(pose.position, _shown.position) && std::abs(pose.degrees - _shown.degrees) < kTolerance) {
        // `_shown` stays as it was, so small moves add up until they pass the tolerance.
        return false;
    }
    _body->SetTransform(ToSolver(pose.position), glm::radians(pose.degrees));
    // With both the same, the next blend starts at the new place instead of sweeping over from the
    // old one.
    _previous = _shown = pose;
    // Whatever held it to the world holds it at its new place from now on.
    for (b2JointEdge *edge = _body->GetJointList(), *next = nullptr; edge; edge = next) {
        next = edge->next;
        // The pin is such a joint: its slot turns null, and `FollowNode` then hinges the body
        // anew.
        if (edge->other == &world.Ground()) world.Disconnect(edge->joint);
    }
    return true;
}

void RigidBody::Reshape() {
    while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
    _layer = GetNode().Layer();
    for (const auto& component : GetNode().RawComponents()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->Running()) collider->AddShapes(*_body, _scale);
    }
    _reshape = false;
    _changed = true;
}

void RigidBody::ApplySettings() {
    _changed = false;
    if (_freeze != Freeze::Position) PhysicsWorld::Instance().Disconnect(_pin);
    _body->SetType(_freeze == Freeze::All ? b2_staticBody : b2_dynamicBody);
    _body->SetFixedRotation(_freeze == Freeze::Rotation);
    _body->SetGravityScale(_gravityScale);
    _body->SetAngularDamping(_angularDamping);
    _body->SetLinearDamping(_linearDamping);
    _body->SetEnabled(_simulated);
    _body->SetAwake(true);
    // Last, since a change of type or fixed rotation makes the solver take the mass from the
    // shapes again, undoing one set apart from them.
    if (_freeze != Freeze::All) ApplyMass();
}

void RigidBody::ApplyMass() {
    // The shapes give the centre and the spread of the mass; its amount may be set apart from them.
    _body->ResetMassData();
    const float shapeMass = _body->GetMass();
    const bool shaped = _body->GetFixtureList() && shapeMass > 0;
    if (shaped && _autoMass) return;
    const float mass = std::max(_mass, kMinMass);
    // Shapes of mass 2 and inertia 6 give 3, so a set mass of 5 gets inertia 15.
    const float inertiaPerMass = shaped ? _body->GetInertia() / shapeMass : kPointInertiaPerMass;
    const b2MassData data{mass, _body->GetLocalCenter(), inertiaPerMass * mass};
    _body->SetMassData(&data);
}

void RigidBody::Pin() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    b2RevoluteJointDef hinge;
    hinge.Initialize(&world.Ground(), _body, _body->GetPosition());
    world.Connect(hinge, _pin);
}

RigidBody::Pose RigidBody::SolverPose() const {
    return {FromSolver(_body->GetPosition()), glm::degrees(_body->GetAngle())};
}

void RigidBody::ShowPose(float fraction) {
    if (_freeze == Freeze::All || !_simulated) return;
    const Pose now = SolverPose();
    // A pinned body gives a little under load; its node stays exactly in place.
    const Vec2 position = _pin ? _shown.position : Lerp(_previous.position, now.position, fraction);
    const Pose pose{position, Lerp(_previous.degrees, now.degrees, fraction)};
    if (pose == _shown) return;
    Node& node = GetNode();
    if (!_pin) node.SetWorldPosition(pose.position);
    node.SetWorldRotation(pose.degrees);
    _shown = pose;
    // Noted once the node is placed, so that `FollowNode` doesn't take this move for one by the
    // scene.
    _shownTransform = node.WorldTransform();
}

}  // namespace nuvora
