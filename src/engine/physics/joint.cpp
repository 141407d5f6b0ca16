/*
 * Enabled joints wait in the world's list until `EnsureConnected` finds both bodies and has the
 * solver tie them, and the world sets and clears `_joint` through its address.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Joint)
NV_REGISTER(FixedJoint)
NV_REGISTER(HingeJoint)

void Joint::Connect(const Ref<RigidBody>& body) {
    // Clears `_joint` too, so that the next `EnsureConnected` ties the new body.
    PhysicsWorld::Instance().Disconnect(_joint);
    _connected = body;
}

void Joint::OnEnable() { PhysicsWorld::Instance().joints.push_back(this); }

void Joint::OnDisable() {
    std::erase(PhysicsWorld::Instance().joints, this);
    PhysicsWorld::Instance().Disconnect(_joint);
}

void Joint::EnsureConnected() {
    // An expired body leaves the joint untied, while an empty reference means the ground.
    if (_joint || _connected.Expired()) return;
    const RigidBody* own = GetNode().FindRaw<RigidBody>();
    b2Body* other = _connected ? _connected->_body : &PhysicsWorld::Instance().Ground();
    if (own && own->_body && other && other != own->_body) Create(*other, *own->_body);
}

void FixedJoint::Create(b2Body& other, b2Body& own) {
    b2WeldJointDef weld;
    weld.Initialize(&other, &own, own.GetPosition());
    PhysicsWorld::Instance().Connect(weld, _joint);
}

void HingeJoint::SetLimit(float degrees) {
    _limit = degrees;
    if (_joint) ApplyLimit();
}

void HingeJoint::Create(b2Body& other, b2Body& own) {
    b2RevoluteJointDef hinge;
    hinge.Initialize(&other, &own, own.GetPosition());
    PhysicsWorld::Instance().Connect(hinge, _joint);
    // Must follow `Connect`, which fills the `_joint` dereferenced here.
    ApplyLimit();
}

void HingeJoint::ApplyLimit() {
    auto& hinge = static_cast<b2RevoluteJoint&>(*_joint);
    // Without the sign the lower limit never exceeds the upper: -30 and 30 both allow 30 degrees
    // either way.
    const float radians = glm::radians(std::abs(_limit));
    hinge.SetLimits(-radians, radians);
    hinge.EnableLimit(radians > 0);
}

}  // namespace nuvora
