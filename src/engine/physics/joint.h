/// Ties the `RigidBody` of its node, at the node's origin, to another body or to the world. The tie is made before the
/// next physics step, as the two then stand, and ends with either of them.
#pragma once

#include "engine/scene/component.h"

class b2Body;
class b2Joint;

namespace nuvora {

class RigidBody;

class Joint : public Component {
public:
    const Ref<RigidBody>& Connected() const { return _connected; }
    void Connect(const Ref<RigidBody>& body);

protected:
    virtual void Create(b2Body& other, b2Body& own) = 0;

    void OnEnable() override;
    void OnDisable() override;

    b2Joint* _joint = nullptr;

private:
    friend class PhysicsWorld;

    void EnsureConnected();

    OptionalRef<RigidBody> _connected;

    NV_COMPONENT(Joint, Component, _connected)
};

/// The two move as one.
class FixedJoint final : public Joint {
    void Create(b2Body& other, b2Body& own) override;

    NV_COMPONENT(FixedJoint, Joint)
};

/// The two turn about this node's origin.
class HingeJoint final : public Joint {
public:
    /// Degrees either way from how they stood when tied; 0 for no limit.
    void SetLimit(float degrees);

private:
    void Create(b2Body& other, b2Body& own) override;
    void ApplyLimit();

    float _limit = 0;

    NV_COMPONENT(HingeJoint, Joint, _limit)
};

}  // namespace nuvora
