/*
 * Maps a plank's outlines onto the board once, at construction, and measures area, reach and
 * nearness from the mapped corners. Outline 0 serves as the outer edge: bounds, reach and the walk
 * between planks use it alone, while depth and area take in every outline.
 */
#include "levels/placed_plank.h"

#include "levels/plank_library.h"

namespace nuvora::levels {
namespace {

/// Less than the narrowest part of any plank, so that a walk along an edge can't step over one.
constexpr float kEdgeStep = 24;

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

}  // namespace

// Moves the place round `centre` and adds the same angle to the plank's own turn: (100, 0) turned
// by 180 about (50, 0) lands on (0, 0).
Pose Pose::Turned(float degrees, Vec2 centre) const {
    return {Affine::Of(centre, degrees, Vec2(1)).Point(at - centre), rot + degrees, scale, flip};
}

PlacedPlank::PlacedPlank(const Plank& plank, const Pose& pose)
    : _plank(&plank), _pose(pose), _outlines(plank.Shape().Outlines()) {
    const Affine map = pose.Map();
    for (art::Polygon& outline : _outlines) {
        for (Vec2& corner : outline) corner = map.Point(corner);
    }
    _bounds = {_outlines[0][0], _outlines[0][0]};
    for (const Vec2 corner : _outlines[0]) _bounds = _bounds.Including(corner);
}

float PlacedPlank::Area() const {
    float area = 0;
    for (const art::Polygon& outline : _outlines) area += art::SignedArea(outline);
    // A flip reverses the sign of every outline alike, so only the sum is made positive.
    return std::abs(area);
}

float PlacedPlank::Reach() const {
    float reach = 0;
    for (const Vec2 corner : _outlines[0]) reach = std::max(reach, glm::length(corner));
    return reach;
}

bool PlacedPlank::IsWithin(float distance, Vec2 point) const {
    return Grown(_bounds, distance).Contains(point) && Depth(point) > -distance;
}

// Both edges are walked because a small plank in the middle of a large one is far from the large
// one's edge.
bool PlacedPlank::IsWithin(float distance, const PlacedPlank& other) const {
    return Grown(_bounds, distance).Overlaps(other._bounds) &&
           (EdgeComesWithin(distance, other) || other.EdgeComesWithin(distance, *this));
}

bool PlacedPlank::EdgeComesWithin(float distance, const PlacedPlank& other) const {
    Vec2 from = _outlines[0].back();
    for (const Vec2 to : _outlines[0]) {
        // An edge of 60 takes 3 steps, at 0, 20 and 40; its end is the start of the next edge. An
        // edge of no length takes none, so nothing is divided by zero.
        const float steps = std::ceil(glm::distance(from, to) / kEdgeStep);
        for (float step = 0; step < steps; ++step) {
            if (other.IsWithin(distance, Lerp(from, to, step / steps))) return true;
        }
        from = to;
    }
    return false;
}

}  // namespace nuvora::levels
