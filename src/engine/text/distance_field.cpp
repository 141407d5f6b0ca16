/*
 * Turns a glyph outline into bytes that tell how far each texel is from the edge. The outline is
 * moved into texel space, edges buried in ink are left out, and the others lower a grid of squared
 * distances. A winding test per row then gives the sign, and the result is scaled to 0 to 255.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace nuvora {
namespace {

// 0.25 ems at 56 texels per em make 14 texels.
constexpr float kReachTexels = DistanceField::kReach * DistanceField::kTexelsPerEm;
constexpr float kProbeTexels = 0.05f;

/// An outline in texel space, where whole coordinates are texel centres and y runs down.
using Outline = std::vector<OutlineSegment>;

struct Crossing {
    float x;
    int winding;
};

std::vector<Crossing> CrossingsOfRow(const Outline& outline, float y) {
    std::vector<Crossing> crossings;
    for (const auto& [from, to] : outline) {
        // One end counts as on the row and the other must lie beyond it, so a corner on the row is
        // not counted twice: at y = 2, an edge from 0 to 2 is skipped and the next, from 2 to 5,
        // counts. Level edges drop out too, which keeps the division below from dividing by zero.
        if ((from.y <= y) == (to.y <= y)) continue;
        crossings.push_back({from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x), to.y > from.y ? 1 : -1});
    }
    return crossings;
}

// Sums the crossings to the left, so their order does not matter. Two overlapping contours give 2,
// still inside, and a hole that winds the other way brings 1 back to 0.
bool IsInside(const std::vector<Crossing>& row, float x) {
    int winding = 0;
    for (const Crossing& crossing : row) winding += crossing.x < x ? crossing.winding : 0;
    return winding != 0;
}

/// Where contours overlap, an edge with ink on both sides is no edge, and would show as a faint seam.
bool IsBuried(const Outline& outline, const OutlineSegment& segment) {
    const Vec2 along = segment.to - segment.from;
    const Vec2 across = Vec2{-along.y, along.x} * (kProbeTexels / std::hypot(along.x, along.y));
    for (float t : {0.05f, 0.5f, 0.95f}) {
        for (float side : {-1.f, 1.f}) {
            const Vec2 probe = segment.from + along * t + across * side;
            // A single probe without ink keeps the edge.
            if (!IsInside(CrossingsOfRow(outline, probe.y), probe.x)) return false;
        }
    }
    return true;
}

/// Lowers the squared distance of every texel within reach of the segment.
void Approach(const OutlineSegment& segment, int width, int height, float* squares) {
    const auto [left, right] = std::minmax(segment.from.x, segment.to.x);
    const auto [top, bottom] = std::minmax(segment.from.y, segment.to.y);
    const int firstX = std::max(0, int(left - kReachTexels)), lastX = std::min(width - 1, int(right + kReachTexels));
    const int firstY = std::max(0, int(top - kReachTexels)), lastY = std::min(height - 1, int(bottom + kReachTexels));
    const float dx = segment.to.x - segment.from.x, dy = segment.to.y - segment.from.y;
    const float perLength = 1 / (dx * dx + dy * dy);
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const float px = float(x) - segment.from.x, py = float(y) - segment.from.y;
            // Clamping measures texels beyond either end to the end point, not to the endless
            // line.
            const float t = std::clamp((px * dx + py * dy) * perLength, 0.f, 1.f);
            const float ex = px - t * dx, ey = py - t * dy;
            squares[y * width + x] = std::min(squares[y * width + x], ex * ex + ey * ey);
        }
    }
}

DistanceField BlankFieldAround(std::span<const OutlineSegment> outline) {
    Rect ink{outline.front().from, outline.front().from};
    for (const OutlineSegment& segment : outline) ink = ink.Including(segment.to);
    // Leaves room for the reach on both sides. Ink of 0.5 by 0.7 ems needs 56 by 67.2 texels,
    // hence 56 by 68.
    const Vec2 size = glm::ceil(ink.Size() * DistanceField::kTexelsPerEm + 2 * kReachTexels);
    const Vec2 corner = ink.min - DistanceField::kReach;
    // The far corner comes from the rounded size, so that a texel stays 1/56 em wide.
    return {int(size.x), int(size.y), {}, {corner, corner + size / DistanceField::kTexelsPerEm}};
}

Outline ToTexelSpace(std::span<const OutlineSegment> outline, const Rect& area) {
    const auto convert = [&](Vec2 point) {
        // Flips y, and moves by half a texel so that the centre of the first texel is at 0.
        return Vec2{point.x - area.min.x, area.max.y - point.y} * DistanceField::kTexelsPerEm - Vec2{0.5f, 0.5f};
    };
    Outline converted;
    for (const OutlineSegment& segment : outline) {
        const OutlineSegment piece{convert(segment.from), convert(segment.to)};
        // A piece without length would divide by zero in `IsBuried` and `Approach`.
        if (piece.from != piece.to) converted.push_back(piece);
    }
    return converted;
}

}  // namespace

DistanceField DistanceField::FromOutline(std::span<const OutlineSegment> glyphOutline) {
    if (glyphOutline.empty()) return {};
    DistanceField field = BlankFieldAround(glyphOutline);
    const Outline outline = ToTexelSpace(glyphOutline, field.area);

    // Starting at the full reach caps the distance at 14, so the byte below cannot overflow.
    std::vector<float> squares(std::size_t(field.width) * field.height, kReachTexels * kReachTexels);
    for (const OutlineSegment& segment : outline) {
        if (!IsBuried(outline, segment)) Approach(segment, field.width, field.height, squares.data());
    }
    field.texels.reserve(squares.size());
    for (int y = 0; y < field.height; ++y) {
        const std::vector<Crossing> row = CrossingsOfRow(outline, float(y));
        for (int x = 0; x < field.width; ++x) {
            const float distance = std::sqrt(squares[field.texels.size()]) * (IsInside(row, float(x)) ? 1.f : -1.f);
            // The edge itself gives 128, 7 texels inside give 191, and 14 outside give 0.
            field.texels.push_back(std::uint8_t(std::lround(127.5f + 127.5f * distance / kReachTexels)));
        }
    }
    return field;
}

}  // namespace nuvora
