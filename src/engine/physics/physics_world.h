/// Keeps the solver's world in step with the scene. Components only note what they want; bodies, shapes and joints are
/// made just before a step, from wherever the nodes stand by then. For the physics components alone.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {

class Collider;
class Joint;
class RigidBody;

inline b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

class PhysicsWorld final : private b2ContactFilter {
public:
    static PhysicsWorld& Instance();
    static uint32_t LayerBit(int layer) { return 1u << (layer & 31); }

    // The running components, each in the order in which they began to run.
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;

    b2World& Solver() { return _solver; }
    /// What is hinged to the world is hinged to this.
    b2Body& Ground() { return *_ground; }

    /// Makes a joint and keeps `slot` pointing to it, or null once it is gone.
    void Connect(b2JointDef& definition, b2Joint*& slot);
    void Disconnect(b2Joint* joint);
    void DisconnectAll(b2Body& body);

    void SetLayersCollide(int a, int b, bool collide);
    void Step(float seconds);
    /// Places the nodes this far between the last two steps.
    void Show(float fraction);

private:
    /// Two colliders' serial numbers, the lower first: touches are reported in this order, the same on every run.
    using Key = std::pair<int, int>;
    struct Touch {
        Key key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool fresh = false;
    };
    struct Contact {
        Key key;
        Collider* a;
        Collider* b;
    };

    PhysicsWorld();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void FollowScene();
    /// Into `_contacts`: one for each pair that touches, in the order of their keys.
    void FindContacts();
    /// Gives true if it told anyone.
    bool ReportTouches();

    b2World _solver;
    b2Body* _ground;
    std::array<uint32_t, 32> _collidesWith;
    /// Those of the last step, by key; `_spare` is kept only for its memory, as is `_contacts`.
    std::vector<Touch> _touches;
    std::vector<Touch> _spare;
    std::vector<Contact> _contacts;
    /// Nothing has run since the last step followed the scene.
    bool _sceneFollowed = false;
};

}  // namespace nuvora
