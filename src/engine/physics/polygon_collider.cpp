#include "engine/physics/polygon_collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// The solver can't take thinner slivers or closer corners, and nobody would miss them.
constexpr float kMinArea = 1e-4f;
constexpr float kMinEdge = 0.01f;

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const float lengthSquared = glm::dot(b - a, b - a);
    const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - a, b - a) / lengthSquared) : 0;
    return glm::distance(point, Lerp(a, b, along));
}

Polygon Scaled(const Polygon& piece, Vec2 scale) {
    Polygon scaled;
    for (const Vec2 corner : piece) {
        const auto crowds = [&](Vec2 other) { return glm::distance(other, corner * scale) < kMinEdge; };
        if (std::ranges::none_of(scaled, crowds)) scaled.push_back(corner * scale);
    }
    return scaled;
}

Rect BoundsOf(const std::vector<Polygon>& outlines, const Affine& transform) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const Polygon& outline : outlines) {
        for (const Vec2 corner : outline) bounds = bounds.Including(transform.Point(corner));
    }
    return bounds.min.x <= bounds.max.x ? bounds : Rect{transform.origin, transform.origin};
}

}  // namespace

NV_REGISTER(PolygonCollider)

void PolygonCollider::SetOutlines(std::vector<Polygon> outlines) {
    _outlines = std::move(outlines);
    _localBounds = BoundsOf(_outlines, {});
    _size = Vec2(0);
    _pieces.clear();
    ShapeChanged();
}

Rect PolygonCollider::Bounds() const { return BoundsOf(_outlines, GetNode().WorldTransform()); }

bool PolygonCollider::Overlaps(Vec2 center, float radius) const {
    const Affine& toWorld = GetNode().WorldTransform();
    const Rect near = toWorld.Bounds(_localBounds);
    if (!Rect{near.min - radius, near.max + radius}.Contains(center)) return false;
    bool inside = false;
    for (const Polygon& outline : _outlines) {
        if (outline.empty()) continue;
        // Each corner is placed once: it ends one edge and begins the next.
        const Vec2 first = toWorld.Point(outline.front());
        Vec2 a = first;
        for (size_t i = 1; i <= outline.size(); ++i) {
            const Vec2 b = i < outline.size() ? toWorld.Point(outline[i]) : first;
            if (DistanceToSegment(center, a, b) <= radius) return true;
            inside ^= CrossesRay(center, a, b);
            a = b;
        }
    }
    return inside;
}

void PolygonCollider::OnWake() {
    const Vec2 half = _size / 2.f;
    if (half != Vec2(0)) _outlines = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    SetOutlines(std::move(_outlines));
}

void PolygonCollider::AddShapes(b2Body& body, Vec2 scale) {
    if (_pieces.empty()) _pieces = SplitConvex(_outlines);
    for (const Polygon& piece : _pieces) {
        const Polygon scaled = Scaled(piece, scale);
        if (std::abs(SignedArea(scaled)) < kMinArea) continue;
        std::array<b2Vec2, kMaxConvexCorners> corners;
        std::ranges::transform(scaled, corners.begin(), ToSolver);
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int32>(scaled.size()));
        AddShape(body, shape);
    }
}

}  // namespace nuvora
