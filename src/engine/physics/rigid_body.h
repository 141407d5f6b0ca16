/// Lets physics move a node, with the colliders on that same node as its shape. Code may still place or scale the
/// node; the body follows.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class b2Body;
class b2Joint;

namespace nuvora {

/// What a body is kept from doing.
enum class Freeze { None, Position, Rotation, All };
NV_ENUM(Freeze, None, Position, Rotation, All)

class RigidBody final : public Component {
public:
    Freeze Constraints() const { return _freeze; }
    void SetConstraints(Freeze freeze) { Change(_freeze, freeze); }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { Change(_gravityScale, scale); }
    void SetAngularDamping(float damping) { Change(_angularDamping, damping); }
    void SetLinearDamping(float damping) { Change(_linearDamping, damping); }
    void SetMass(float mass) { Change(_mass, mass); }
    /// Takes the mass from the colliders' area.
    void SetAutoMass(bool autoMass) { Change(_autoMass, autoMass); }
    /// A body that is not simulated stays where it is and touches nothing; its joints rest with it.
    void SetSimulated(bool simulated) { Change(_simulated, simulated); }

    Vec2 Velocity() const;
    /// At the centre of mass.
    void AddImpulse(Vec2 impulse);

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position{0};
        float degrees = 0;

        bool operator==(const Pose&) const = default;
    };

    template <class T>
    void Change(T& field, T value) {
        _changed |= field != value;
        field = value;
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Brings the solver's body in line with the node and the settings. True when the node had been moved.
    bool FollowNode();
    bool FollowPlacement();
    void MarkChanged() { _reshape = true; }
    void Reshape();
    void ApplySettings();
    void ApplyMass();
    void Pin();

    Pose SolverPose() const;
    void RememberPose() { _previous = SolverPose(); }
    void ShowPose(float fraction);

    Freeze _freeze = Freeze::None;
    float _gravityScale = 1;
    float _mass = 1;
    bool _autoMass = false;
    float _angularDamping = 0.05f;
    float _linearDamping = 0;
    bool _simulated = true;

    b2Body* _body = nullptr;
    /// Holds a body whose position is frozen.
    b2Joint* _pin = nullptr;
    bool _changed = true;
    bool _reshape = true;
    Pose _previous;
    /// The node as physics last saw or left it; any difference is the game's doing.
    Pose _shown;
    Affine _shownTransform;
    Vec2 _scale{1};
    int _layer = 0;

    NV_COMPONENT(RigidBody, Component, _freeze, _gravityScale, _mass, _autoMass, _angularDamping, _linearDamping,
                 _simulated)
};

}  // namespace nuvora
