/// Cuts arbitrary outlines into the small convex polygons that the physics solver accepts.
#pragma once

#include <vector>

#include "base/math.h"

namespace nuvora {

using Polygon = std::vector<Vec2>;

inline constexpr std::size_t kMaxConvexCorners = 8;

/// Positive for a counter-clockwise polygon.
float SignedArea(const Polygon& polygon);

/// Whether the edge from a to b crosses the ray that runs right from the point. An odd count means inside.
/// Here in full, since a plank asks it of many edges for every circle.
inline bool CrossesRay(Vec2 point, Vec2 a, Vec2 b) {
    if ((a.y > point.y) == (b.y > point.y)) return false;
    const float turn = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    return (turn > 0) == (b.y > a.y);
}

/// Returns counter-clockwise convex pieces that together cover the outlines. An outline may be concave and wind
/// either way; one that lies inside another is a hole in it.
std::vector<Polygon> SplitConvex(const std::vector<Polygon>& outlines);

}  // namespace nuvora
