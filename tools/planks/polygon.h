#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace nuvora::art {

/// Corners in artwork pixels (100 to a world unit), y up.
using Polygon = std::vector<glm::vec2>;

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to);

/// The distance from `point` to the nearest edge: positive inside the outlines, negative outside and in their holes.
float DepthIn(const std::vector<Polygon>& outlines, glm::vec2 point);

/// Positive for a counter-clockwise polygon.
float SignedArea(const Polygon& polygon);

/// Drops the corners that lie within `tolerance` of the outline that remains (Douglas and Peucker).
Polygon Simplified(const Polygon& polygon, float tolerance);

}  // namespace nuvora::art
