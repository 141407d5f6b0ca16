/*
 * Turns a recipe into polygons and finds places for screws on them. The constructor does all the
 * shaping: it rounds the figure on a grid, traces it, insists on one piece, centres it and derives
 * the coarser outlines. After that the shape never changes. The seat search rests on Depth(),
 * which measures against the fine contours: Settle() climbs by it, SeatCandidates() filters by it,
 * and FindSeats() picks from what is left.
 */
#include "planks/plank_shape.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "planks/depth_grid.h"

namespace nuvora::art {
namespace {

constexpr float kContourTolerance = 0.15f;
// Applied to contours that are already simplified, so the two tolerances add up: 0.15 + 1.8 =
// 1.95, just within the two pixels that Outlines() promises.
constexpr float kOutlineTolerance = 1.8f;
constexpr float kSizeStep = 8;
constexpr float kCandidateStep = 12;
/// On a wide plank, seats keep this far from the edge; on a narrow one they sit on its middle line.
constexpr float kRestingDepth = 66;

}  // namespace

PlankShape::PlankShape(std::string_view recipe) {
    DepthGrid grid(Figure::Parse(recipe));
    grid.RoundCorners();
    for (const Polygon& traced : grid.Trace()) _contours.push_back(Simplified(traced, kContourTolerance));
    const auto pieces = std::ranges::count_if(_contours, [](const Polygon& p) { return SignedArea(p) > 0; });
    if (pieces != 1) throw std::runtime_error("a plank is one piece, not " + std::to_string(pieces));
    // The one piece has the only positive area, so it comes first and the holes follow. Centre()
    // measures the first contour alone, and the outlines are made after it, so that they share its
    // origin.
    std::ranges::sort(_contours, std::greater(), SignedArea);
    Centre();
    for (const Polygon& contour : _contours) _outlines.push_back(Simplified(contour, kOutlineTolerance));
}

void PlankShape::Centre() {
    glm::vec2 low = _contours[0][0], high = low;
    for (const glm::vec2 point : _contours[0]) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    for (Polygon& contour : _contours) {
        for (glm::vec2& point : contour) point -= (low + high) / 2.f;
    }
    // Rounded up to a multiple of 8: a plank 100 wide needs 148 with its margins and gets 152.
    _size = glm::ceil((high - low + 2 * kMargin) / kSizeStep) * kSizeStep;
}

std::vector<glm::vec2> PlankShape::FindSeats() const {
    const std::vector<glm::vec2> candidates = SeatCandidates();
    std::vector<glm::vec2> seats;
    const auto room = [&](glm::vec2 point) {
        // The first seat has no neighbour, so the candidate farthest from the centre wins, and the
        // added spacing lets it pass the limit below whatever its distance.
        float nearest = seats.empty() ? kSeatSpacing + glm::length(point) : glm::distance(point, seats[0]);
        for (const glm::vec2 seat : seats) nearest = std::min(nearest, glm::distance(point, seat));
        return nearest;
    };
    for (;;) {
        const auto best = std::ranges::max_element(candidates, {}, room);
        // A chosen seat has no room left at its own place, so none is picked twice and the loop
        // ends.
        if (best == candidates.end() || room(*best) < kSeatSpacing) return seats;
        seats.push_back(*best);
    }
}

std::vector<glm::vec2> PlankShape::SeatCandidates(float scale) const {
    const float leastDepth = kSeatDepth / scale;
    std::vector<glm::vec2> candidates;
    const glm::ivec2 steps(_size / (2 * kCandidateStep));
    for (int y = -steps.y; y <= steps.y; ++y) {
        for (int x = -steps.x; x <= steps.x; ++x) {
            const glm::vec2 point = glm::vec2(x, y) * kCandidateStep;
            // A grid point may be up to 6 pixels too shallow, because Settle() can still carry it
            // inwards; the test after that decides.
            if (Depth(point) < leastDepth - kCandidateStep / 2) continue;
            if (const glm::vec2 seat = Settle(point, kRestingDepth / scale); Depth(seat) >= leastDepth)
                candidates.push_back(seat);
        }
    }
    return candidates;
}

/// Climbs away from the edge until the point is deep enough, or on the plank's middle line.
glm::vec2 PlankShape::Settle(glm::vec2 point, float restingDepth) const {
    constexpr glm::vec2 kRight(1.5f, 0), kUp(0, 1.5f);
    constexpr int kMostSteps = 16;
    for (int step = 0; step < kMostSteps && Depth(point) < restingDepth; ++step) {
        // The slope is measured across 3 pixels and halved, so a step beside a straight edge is
        // 1.5 pixels long. On the middle line both sides cancel out and the point rests.
        point +=
            glm::vec2(Depth(point + kRight) - Depth(point - kRight), Depth(point + kUp) - Depth(point - kUp)) / 2.f;
    }
    return point;
}

}  // namespace nuvora::art
