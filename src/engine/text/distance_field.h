/// A glyph as a grid of distances to its edge. One such picture draws the face, the outline and a soft shadow, crisp at
/// any size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"

namespace nuvora {

struct OutlineSegment {
    Vec2 from;
    Vec2 to;
};

struct DistanceField {
    static constexpr float kTexelsPerEm = 56;
    /// The farthest distance recorded, in ems. No outline or shadow can be wider.
    static constexpr float kReach = 0.25f;

    int width = 0;
    int height = 0;
    /// Rows from the top: 0 is `kReach` outside the edge, 255 as far inside.
    std::vector<std::uint8_t> texels;
    /// The area that the texels cover, in ems from the pen.
    Rect area;

    /// Empty for a blank glyph. Contours may overlap (non-zero winding).
    static DistanceField FromOutline(std::span<const OutlineSegment> outline);
};

}  // namespace nuvora
