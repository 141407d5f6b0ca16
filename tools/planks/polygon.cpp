/*
 * Measures and thins closed polygons, whose last corner joins the first without being repeated.
 * DepthIn() and SignedArea() start from the last corner so that the closing edge counts, while
 * Simplified() appends a copy of the first corner and splits the line recursively. Each polygon
 * needs at least one corner.
 */
#include "planks/polygon.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace nuvora::art {
namespace {

/// Appends the corners to keep from `first` up to, but without, `last`.
void KeepCorners(const Polygon& line, size_t first, size_t last, float tolerance, Polygon& kept) {
    size_t farthest = first;
    // Starting at the tolerance means that a corner exactly that far away is still dropped.
    float greatest = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(line[i], line[first], line[last]);
        if (distance <= greatest) continue;
        greatest = distance;
        farthest = i;
    }
    // Only the start is kept, since `last` is the start of the next stretch. No corner is added
    // twice, and the closing copy never is.
    if (farthest == first) return kept.push_back(line[first]);
    KeepCorners(line, first, farthest, tolerance, kept);
    KeepCorners(line, farthest, last, tolerance, kept);
}

}  // namespace

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    // The lower limit covers a segment of no length, which Simplified() passes first: the share is
    // then 0 and the result is the distance to that point.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f);
    return glm::distance(point, from + along * std::clamp(share, 0.0f, 1.0f));
}

float DepthIn(const std::vector<Polygon>& outlines, glm::vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool isInside = false;
    for (const Polygon& outline : outlines) {
        glm::vec2 a = outline.back();
        for (const glm::vec2 b : outline) {
            nearest = std::min(nearest, DistanceToSegment(point, a, b));
            const bool straddles = (a.y > point.y) != (b.y > point.y);
            // Counts the edges crossed to the right of the point; an odd number means inside, and
            // a hole adds one more. An edge that straddles is never level, so the division is by a
            // nonzero height.
            if (straddles && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) isInside = !isInside;
            a = b;
        }
    }
    return isInside ? nearest : -nearest;
}

float SignedArea(const Polygon& polygon) {
    float doubled = 0;
    glm::vec2 a = polygon.back();
    for (const glm::vec2 b : polygon) {
        doubled += a.x * b.y - b.x * a.y;
        a = b;
    }
    return doubled / 2;
}

Polygon Simplified(const Polygon& polygon, float tolerance) {
    Polygon closed = polygon, kept;
    closed.push_back(polygon.front());
    KeepCorners(closed, 0, closed.size() - 1, tolerance, kept);
    return kept;
}

}  // namespace nuvora::art
