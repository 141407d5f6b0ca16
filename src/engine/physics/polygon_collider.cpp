#include "engine/physics/polygon_collider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <span>
#include <unordered_map>

#include "engine/physics/physics_world.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// The solver can't take thinner slivers or closer corners, and nobody would miss them.
constexpr float kMinArea = 1e-4f;
constexpr float kMinEdge = 0.01f;
/// Far more than the rounding of a distance on any board.
constexpr float kReachSlack = 1e-3f;
/// An outline's edges are listed by bands of its height, about this many to a band.
constexpr int kEdgesPerBand = 2;
constexpr int kMaxBands = 64;
/// An outline of fewer edges is looked at whole: listing its edges by bands costs more than the circles save by it.
constexpr size_t kFewEdges = 32;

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

/// The inner box is sought among boxes around the middle of the outlines' bounds, shrunk by these steps, and has to
/// keep this share of the bounds' smaller side clear of every edge.
constexpr float kInnerShrink = 0.1f;
constexpr float kInnerClearance = 0.02f;
/// The rounding of a float, with room to spare: a point this far from an edge, relative to the size of the numbers
/// involved, is on the side of it that every way of working it out finds.
constexpr float kRounding = 1e-5f;

/// Whether the segment comes into the rectangle: neither the axes nor the segment's own normal separate them.
bool SegmentMeets(const Rect& rect, Vec2 a, Vec2 b) {
    if (std::max(a.x, b.x) < rect.min.x || std::min(a.x, b.x) > rect.max.x || std::max(a.y, b.y) < rect.min.y ||
        std::min(a.y, b.y) > rect.max.y)
        return false;
    const Vec2 along = b - a;
    const auto side = [&](Vec2 p) { return along.x * (p.y - a.y) - along.y * (p.x - a.x); };
    const std::array<float, 4> sides{side(rect.min), side({rect.max.x, rect.min.y}), side(rect.max),
                                     side({rect.min.x, rect.max.y})};
    return !(std::ranges::min(sides) > 0 || std::ranges::max(sides) < 0);
}

/// The largest of the boxes tried that lies inside the outlines with `margin` clear of every edge, if any does: a
/// box that no edge comes near lies on one side of all of them, the side that its centre is on.
std::optional<Rect> InnerBox(const std::vector<Polygon>& outlines, const Rect& bounds, float& margin) {
    const Vec2 size = bounds.Size();
    if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y))) return {};
    const Vec2 centre = bounds.Center();
    bool inside = false;
    for (const Polygon& outline : outlines)
        for (size_t i = 0; i < outline.size(); ++i)
            inside ^= CrossesRay(centre, outline[i], outline[(i + 1) % outline.size()]);
    if (!inside) return {};
    margin = kInnerClearance * std::min(size.x, size.y);
    const auto clear = [&](const Rect& box) {
        const Rect wide{box.min - margin, box.max + margin};
        for (const Polygon& outline : outlines)
            for (size_t i = 0; i < outline.size(); ++i)
                if (SegmentMeets(wide, outline[i], outline[(i + 1) % outline.size()])) return false;
        return true;
    };
    for (float share = 1 - kInnerShrink; share > kInnerShrink / 2; share -= kInnerShrink) {
        const Rect box = Rect::Around(centre, size * share);
        if (clear(box)) return box;
    }
    return {};
}

/// Whether the circle may come within `reach` of the rectangle.
bool Near(const Rect& rect, Vec2 center, float reach) {
    return center.x >= rect.min.x - reach && center.x <= rect.max.x + reach && center.y >= rect.min.y - reach &&
           center.y <= rect.max.y + reach;
}

struct HashOutlines {
    std::size_t operator()(const std::vector<Polygon>& outlines) const {
        std::size_t hash = outlines.size();
        for (const Polygon& outline : outlines) {
            for (const Vec2 corner : outline) {
                for (const float value : {corner.x, corner.y}) hash = hash * 0x100000001B3u ^ std::hash<float>()(value);
            }
        }
        return hash;
    }
};

/// The convex pieces of outlines, by outlines. Planks of one shape have the same outlines, so each shape is split once,
/// however many planks it makes.
std::unordered_map<std::vector<Polygon>, std::shared_future<std::vector<Polygon>>, HashOutlines>& Split() {
    static std::unordered_map<std::vector<Polygon>, std::shared_future<std::vector<Polygon>>, HashOutlines> split;
    return split;
}

/// Starts splitting outlines that have not been split before on a thread of their own: a plank is set up long before
/// the solver first takes it, which may be in the middle of play, as a covered layer comes free.
void SplitAhead(const std::vector<Polygon>& outlines) {
    const auto [entry, isNew] = Split().try_emplace(outlines);
    if (isNew) entry->second = std::async(std::launch::async, [outlines] { return SplitConvex(outlines); }).share();
}

const std::vector<Polygon>& PiecesOf(const std::vector<Polygon>& outlines) {
    auto found = Split().find(outlines);
    if (found == Split().end()) {
        std::promise<std::vector<Polygon>> now;
        now.set_value(SplitConvex(outlines));
        found = Split().emplace(outlines, now.get_future().share()).first;
    }
    return found->second.get();
}

}  // namespace

NV_REGISTER(PolygonCollider)

void PolygonCollider::SetOutlines(std::vector<Polygon> outlines) {
    _outlines = std::move(outlines);
    constexpr float kFar = std::numeric_limits<float>::max();
    _localBounds = {Vec2(kFar), Vec2(-kFar)};
    for (const Polygon& outline : _outlines)
        for (const Vec2 corner : outline) _localBounds = _localBounds.Including(corner);
    _innerBox = InnerBox(_outlines, _localBounds, _innerMargin);
    _inWorld.transform.reset();
    _size = Vec2(0);
    _pieces.clear();
    if (!_outlines.empty()) SplitAhead(_outlines);
    ShapeChanged();
}

inline const PolygonCollider::WorldShape& PolygonCollider::ShapeInWorld() const {
    const Affine& toWorld = GetNode().WorldTransform();
    return _inWorld.transform == toWorld ? _inWorld : PlaceInWorld(toWorld);
}

Rect PolygonCollider::Bounds() const { return ShapeInWorld().bounds; }

bool PolygonCollider::Overlaps(Vec2 center, float radius) const {
    // Told in the node's own space first: a centre in the inner box lies inside, and one beyond the bounds of the
    // outlines by more than rounding can blur lies outside, so that only an edge within the radius can touch the
    // circle. A radius below zero, or no number, narrows what the edges are asked about, which neither allows for:
    // such a circle is asked of the edges alone.
    const WorldShape& shape = ShapeInWorld();
    if (!(radius >= 0 && shape.unevenness > 0)) return TouchesEdges(shape, center, radius, true);
    const Vec2 local = shape.toLocal.Point(center);
    if (shape.innerHolds && _innerBox->Contains(local)) return true;
    const float blur = shape.blur + kRounding * shape.unevenness * (std::abs(local.x) + std::abs(local.y));
    return TouchesEdges(shape, center, radius, Near(_localBounds, local, blur));
}

bool PolygonCollider::TouchesEdges(const WorldShape& shape, Vec2 center, float radius, bool mayBeInside) const {
    // A circle overlaps the shape if its centre lies inside or an edge comes within its radius. Inside is told by the
    // edges that a ray from the centre crosses, each of which spans the centre's height and is listed in its band, and
    // costs less to find than the nearness of every edge: a circle asked about is most often inside. An outline out of
    // the circle's reach, even with rounding, is not touched, and lies beside the centre, so the ray goes in and out of
    // it alike.
    const float reach = radius + kReachSlack;
    bool inside = false;
    for (const WorldShape::Outline& outline : shape.outlines) {
        if (!mayBeInside) break;
        if (!Near(outline.bounds, center, reach)) continue;
        if (outline.bands > 1) {
            ForEdgesOfBand(outline, outline.BandOf(center.y), [&](const WorldShape::Edge& edge) {
                inside ^= CrossesRay(center, edge.a, edge.b);
                return false;
            });
            continue;
        }
        // Edges of an outline follow each other, each beginning where the last ended, so each corner is compared with
        // the centre's height once; only an edge from one side of it to the other can cross the ray.
        if (outline.firstEdge == outline.endEdge) continue;
        bool above = shape.edges[outline.firstEdge].a.y > center.y;
        for (uint32_t i = outline.firstEdge; i < outline.endEdge; ++i) {
            const WorldShape::Edge& edge = shape.edges[i];
            const bool endAbove = edge.b.y > center.y;
            if (endAbove != above) inside ^= CrossesRay(center, edge.a, edge.b);
            above = endAbove;
        }
    }
    if (inside) return true;
    // An edge whose bounds lie beyond the circle's reach is not touched. The reach is added to the centre once rather
    // than to the bounds of each edge: rounding may then tell otherwise only of an edge about as far as the reach,
    // which lies beyond the radius either way.
    const Vec2 low = center - reach, high = center + reach;
    const auto touches = [&](const WorldShape::Edge& edge) {
        const auto [a, b] = edge;
        return std::max(a.x, b.x) >= low.x && std::min(a.x, b.x) <= high.x && std::max(a.y, b.y) >= low.y &&
               std::min(a.y, b.y) <= high.y && DistanceToSegment(center, a, b) <= radius;
    };
    for (const WorldShape::Outline& outline : shape.outlines) {
        if (!Near(outline.bounds, center, reach)) continue;
        const int last = outline.BandOf(center.y + reach);
        for (int band = outline.BandOf(center.y - reach); band <= last; ++band)
            if (ForEdgesOfBand(outline, band, touches)) return true;
    }
    return false;
}

template <class F>
bool PolygonCollider::ForEdgesOfBand(const WorldShape::Outline& outline, int band, F stop) const {
    const WorldShape& shape = _inWorld;
    if (outline.bands == 1) {
        for (uint32_t i = outline.firstEdge; i < outline.endEdge; ++i)
            if (stop(shape.edges[i])) return true;
        return false;
    }
    const size_t at = outline.firstBand + band;
    for (uint32_t i = shape.bandStart[at]; i < shape.bandStart[at + 1]; ++i)
        if (stop(shape.edges[shape.banded[i]])) return true;
    return false;
}

int PolygonCollider::WorldShape::Outline::BandOf(float y) const {
    const float at = (y - bounds.min.y) * perHeight;
    if (!(at > 0)) return 0;
    return at >= static_cast<float>(bands) ? bands - 1 : static_cast<int>(at);
}

void PolygonCollider::FitToWorld(WorldShape& shape, const Affine& toWorld) const {
    // The map stretches no distance less than its smallest stretch, which the determinant over the largest bounds from
    // below, and the Frobenius norm bounds the largest from above. A centre taken back into the node's space and the
    // edges placed in the world are off by rounding that grows with the size of the numbers and with how unevenly the
    // map stretches.
    shape.toLocal = toWorld.Inverse();
    shape.unevenness = 0;
    shape.innerHolds = false;
    const float largest = std::sqrt(glm::dot(toWorld.x, toWorld.x) + glm::dot(toWorld.y, toWorld.y));
    const float smallest = std::abs(toWorld.Determinant()) / largest;
    const Vec2 reach = glm::max(glm::abs(_localBounds.min), glm::abs(_localBounds.max));
    const float magnitude =
        std::max(std::abs(toWorld.origin.x), std::abs(toWorld.origin.y)) + largest * std::max(reach.x, reach.y);
    const float slack = kReachSlack + kRounding * magnitude * largest / smallest;
    if (!(smallest > 0 && std::isfinite(smallest) && std::isfinite(slack))) return;
    shape.unevenness = largest / smallest;
    shape.blur = slack / smallest;
    shape.innerHolds = _innerBox && _innerMargin * smallest > slack;
}

const PolygonCollider::WorldShape& PolygonCollider::PlaceInWorld(const Affine& toWorld) const {
    WorldShape& shape = _inWorld;
    shape.transform = toWorld;
    shape.outlines.clear();
    shape.bandStart.clear();
    shape.banded.clear();
    constexpr float kFar = std::numeric_limits<float>::max();
    shape.bounds = {Vec2(kFar), Vec2(-kFar)};
    size_t allCorners = 0;
    for (const Polygon& corners : _outlines) allCorners += corners.size();
    shape.outlines.reserve(_outlines.size());
    // The map and the bounds are kept in locals while the corners are placed: stores into the edges might otherwise
    // change them, as far as the compiler can tell, so that each corner would read the map anew.
    const Affine place = toWorld;
    // Every edge is written below: a plank that has moved keeps its count of edges, which need no clearing.
    shape.edges.resize(allCorners);
    WorldShape::Edge* edge = shape.edges.data();
    for (const Polygon& corners : _outlines) {
        WorldShape::Outline& outline = shape.outlines.emplace_back();
        const size_t first = static_cast<size_t>(edge - shape.edges.data());
        Rect bounds{Vec2(kFar), Vec2(-kFar)};
        if (!corners.empty()) {
            // Each corner is placed once: it ends one edge and begins the next.
            Vec2 a = place.Point(corners.back());
            for (const Vec2 corner : corners) {
                const Vec2 b = place.Point(corner);
                *edge++ = {a, b};
                bounds = bounds.Including(b);
                a = b;
            }
        }
        outline.bounds = bounds;
        shape.bounds = {glm::min(shape.bounds.min, bounds.min), glm::max(shape.bounds.max, bounds.max)};

        outline.firstEdge = static_cast<uint32_t>(first);
        outline.endEdge = static_cast<uint32_t>(edge - shape.edges.data());
        ListByBands(outline);
    }
    if (shape.bounds.min.x > shape.bounds.max.x) shape.bounds = {toWorld.origin, toWorld.origin};
    FitToWorld(shape, toWorld);
    return shape;
}

void PolygonCollider::ListByBands(WorldShape::Outline& outline) const {
    WorldShape& shape = _inWorld;
    const std::span<const WorldShape::Edge> edges(shape.edges.begin() + outline.firstEdge,
                                                  shape.edges.begin() + outline.endEdge);
    outline.bands =
        edges.size() < kFewEdges ? 1 : std::clamp(static_cast<int>(edges.size()) / kEdgesPerBand, 1, kMaxBands);
    if (outline.bands == 1) return;
    outline.perHeight = static_cast<float>(outline.bands) / outline.bounds.Size().y;
    if (!(outline.perHeight > 0 && std::isfinite(outline.perHeight))) {
        outline.bands = 1, outline.perHeight = 1;
        return;
    }
    outline.firstBand = shape.bandStart.size();
    // Counted first, then filled in edge order.
    shape.bandStart.resize(outline.firstBand + outline.bands + 1, static_cast<uint32_t>(shape.banded.size()));
    uint32_t* const start = shape.bandStart.data() + outline.firstBand;
    shape.spans.clear();
    for (const WorldShape::Edge& edge : edges) {
        const auto& [low, high] = shape.spans.emplace_back(outline.BandOf(std::min(edge.a.y, edge.b.y)),
                                                           outline.BandOf(std::max(edge.a.y, edge.b.y)));
        for (int band = low; band <= high; ++band) ++start[band + 1];
    }
    for (int band = 0; band < outline.bands; ++band) start[band + 1] += start[band] - start[0];
    shape.banded.resize(start[outline.bands]);
    shape.filled.assign(start, start + outline.bands);
    for (size_t i = 0; i < edges.size(); ++i)
        for (int band = shape.spans[i].first; band <= shape.spans[i].second; ++band)
            shape.banded[shape.filled[band]++] = outline.firstEdge + static_cast<uint32_t>(i);
}

void PolygonCollider::OnWake() {
    const Vec2 half = _size / 2.f;
    if (half != Vec2(0)) _outlines = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    SetOutlines(std::move(_outlines));
}

void PolygonCollider::AddShapes(b2Body& body, Vec2 scale) {
    if (_pieces.empty()) _pieces = PiecesOf(_outlines);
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
