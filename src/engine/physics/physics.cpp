#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace nuvora {
namespace {

/// A machine that can't keep up slows the planks down instead of falling ever further behind.
constexpr int kMaxStepsPerFrame = 5;
/// Lets a frame of exactly one step's length always run that step.
constexpr float kTimeSlack = 1e-5f;

float unspentTime = 0;

bool Admits(const ColliderFilter& filter, const Node& node) {
    // The layer first: the depth may have to be worked out.
    if ((filter.layerMask & PhysicsWorld::LayerBit(node.Layer())) == 0) return false;
    const float depth = node.WorldDepth();
    return depth >= filter.minDepth && depth <= filter.maxDepth;
}

}  // namespace

void Physics::SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Instance().SetLayersCollide(a, b, collide); }

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, const ColliderFilter& filter) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Instance().colliders) {
        if (Admits(filter, collider->GetNode()) && collider->Overlaps(center, radius)) found.emplace_back(collider);
    }
    std::ranges::stable_sort(found, {}, [](const Ref<Collider>& collider) { return collider->GetNode().WorldDepth(); });
    return found;
}

bool Physics::AnyOverlapsCircle(Vec2 center, float radius, const ColliderFilter& filter,
                                bool (*which)(const Collider&)) {
    return std::ranges::any_of(PhysicsWorld::Instance().colliders, [&](const Collider* collider) {
        return Admits(filter, collider->GetNode()) && which(*collider) && collider->Overlaps(center, radius);
    });
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, const ColliderFilter& filter) {
    return OverlapCircle(point, 0, filter);
}

void Physics::Advance(float seconds, const Action& beforeStep) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    unspentTime = std::min(unspentTime + seconds, kMaxStepsPerFrame * kStep);
    for (; unspentTime + kTimeSlack >= kStep; unspentTime -= kStep) {
        beforeStep();
        world.Step(kStep);
    }
    world.Show(Clamp01(unspentTime / kStep));
}

}  // namespace nuvora
