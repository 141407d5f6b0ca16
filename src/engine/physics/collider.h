/// A shape for physics, queries and taps. Without a `RigidBody` on its node it gets one that never moves; of two
/// colliders that are to touch, at least one needs a body that can.
#pragma once

#include "base/event.h"
#include "base/math.h"
#include "engine/scene/component.h"

class b2Body;
class b2Shape;

namespace nuvora {

class RigidBody;

class Collider : public Component {
public:
    // Each is raised after a physics step, on both colliders, with the other one.
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    /// Not raised for a collider that has been destroyed.
    Event<Collider&> onTriggerExit;
    Event<Collider&> onCollisionEnter;

    /// A trigger reports overlaps and pushes nothing.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// A silent trigger reports nothing either: it answers queries and taps alone, so the solver never looks at what
    /// it overlaps. A collider that is not a trigger ignores this.
    bool IsSilent() const { return _trigger && _silent; }

    /// The upright rectangle around it, in the world.
    virtual Rect Bounds() const = 0;
    /// Whether it touches the circle, which is given in the world.
    virtual bool Overlaps(Vec2 center, float radius) const = 0;
    /// Changes whenever the collider starts to run or its shape changes, to a number no collider has had before.
    uint64_t ShapeVersion() const { return _shapeVersion; }

protected:
    /// Calls `AddShape` for each convex part, in the node's own space stretched by `scale`.
    virtual void AddShapes(b2Body& body, Vec2 scale) = 0;
    void AddShape(b2Body& body, const b2Shape& shape);
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void EnsureBody();

    bool _trigger = false;
    bool _silent = false;
    float _friction = 0.2f;
    Ref<RigidBody> _body;
    int _serial = 0;
    uint64_t _shapeVersion = 0;

    NV_COMPONENT(Collider, Component, _trigger, _silent, _friction)
};

}  // namespace nuvora
