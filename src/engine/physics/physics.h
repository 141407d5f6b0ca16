/// The 2D physics world as the game sees it: which layers collide, and what lies where.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {

class Collider;

struct ColliderFilter {
    /// Bit n admits nodes on layer n.
    uint32_t layerMask = ~0u;
    /// Bounds of the node's world depth, both included.
    float minDepth = std::numeric_limits<float>::lowest();
    float maxDepth = std::numeric_limits<float>::max();

    bool operator==(const ColliderFilter&) const = default;
};

struct CircleQuery {
    Vec2 center{0};
    float radius = 0;
    ColliderFilter filter;

    bool operator==(const CircleQuery&) const = default;
};

/// What the answers of the overlap queries depend on: which colliders run, in what order, and each one's shape, place,
/// layer and depth. While it stays equal, the same questions get the same answers.
class OverlapState {
public:
    bool operator==(const OverlapState&) const = default;

private:
    friend class Physics;
    struct Entry {
        const void* collider;
        uint64_t shape;
        Affine place;
        Vec2 low, high;
        int layer;
        float depth;

        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> _entries;
};

/// The answers of `Physics::OverlapCircles` in one list: circle i found `colliders[found[j]]` for each j from
/// `start[i]` up to `start[i + 1]`. `colliders` are those that run as the question is asked, and stay valid until one
/// starts or stops.
struct CircleAnswers {
    std::span<Collider* const> colliders;
    std::vector<uint32_t> start;
    std::vector<uint32_t> found;
};

class Physics final {
public:
    static constexpr int kLayers = 32;
    static constexpr float kStep = 1.f / 60;
    static constexpr float kGravity = 9.81f;

    /// At first every layer collides with every layer. Holds for triggers too.
    static void SetLayersCollide(int a, int b, bool collide);

    /// Queries see the running colliders, triggers included, where their nodes stand right now. Results come nearest
    /// first, and at equal depth in the order in which the colliders began to run.
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, const ColliderFilter& filter = {});
    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, const ColliderFilter& filter = {});
    /// Whether any collider that `filter` admits and `which` picks overlaps the circle. It lists and sorts nothing, so
    /// a question asked every frame, or of every screw, stays cheap.
    static bool AnyOverlapsCircle(Vec2 center, float radius, const ColliderFilter& filter,
                                  bool (*which)(const Collider&));
    /// `OverlapCircle` for each of many circles, with the same answers. The colliders' bounds are worked out once for
    /// all of them, so that a circle looks closely only at the colliders near it.
    static std::vector<std::vector<Ref<Collider>>> OverlapCircles(std::span<const CircleQuery> circles);
    /// The same answers in one list, reusing the storage of `answers`.
    static void OverlapCircles(std::span<const CircleQuery> circles, CircleAnswers& answers);
    /// The same, with the colliders' bounds taken from `now`, which was recorded after the last time that any collider
    /// started, stopped, moved or changed.
    static void OverlapCircles(std::span<const CircleQuery> circles, const OverlapState& now, CircleAnswers& answers);
    /// Writes the state of the running colliders into `state`, reusing its storage.
    static void RecordOverlapState(OverlapState& state);

    /// For the frame: runs the fixed steps that are due, each after `beforeStep`, and places the bodies' nodes.
    static void Advance(float seconds, const Action& beforeStep);

private:
    static void OverlapCircles(std::span<const CircleQuery> circles, const OverlapState* now, CircleAnswers& answers);
};

}  // namespace nuvora
