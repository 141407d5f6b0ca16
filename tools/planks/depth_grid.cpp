/*
 * Samples a figure's depth on a grid and turns the line of depth 0 into polygons. The constructor
 * fills the grid row by row, RoundCorners may blur it, and Trace links the crossings of all cells
 * into closed outlines. The spare cells keep the region off the border, on which both the blur and
 * the trace rely.
 */
#include "planks/depth_grid.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace nuvora::art {
namespace {

constexpr float kCell = 5;
constexpr int kSpareCells = 8;
// Each pass can carry the region one cell outwards, so this must stay below kSpareCells.
constexpr int kBlurPasses = 7;
/// Depths are cut off here, which spares sampling far from any edge.
constexpr float kDeepest = 30;

/// The two grid points, lower index first, between which an outline passes.
using Edge = std::pair<int, int>;

}  // namespace

// The side is odd, so that the origin falls on the middle grid point: reach 200 gives 2 * (40 + 8)
// + 1 = 97.
DepthGrid::DepthGrid(const Figure& figure) : _side(2 * (static_cast<int>(figure.reach / kCell) + kSpareCells) + 1) {
    const size_t count = static_cast<size_t>(_side) * _side;
    while (_depths.size() < count) {
        const int index = static_cast<int>(_depths.size());
        const float depth = figure.depth(Position(index));
        // Depth changes no faster than the distance walked, so neighbours beyond the cut-off share
        // its value. Depth 60 fills (60 - 30) / 5 = 6 points at once. The bounds ensure progress
        // and stop the run at the end of the row.
        const int alike = std::clamp(static_cast<int>((std::abs(depth) - kDeepest) / kCell), 1, _side - index % _side);
        _depths.insert(_depths.end(), alike, std::clamp(depth, -kDeepest, kDeepest));
    }
}

void DepthGrid::RoundCorners() {
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        BlurAlong(1);
        BlurAlong(_side);
    }
}

void DepthGrid::BlurAlong(int stride) {
    // The copy keeps points already blurred in this pass from feeding into the next ones.
    const std::vector<float> sharp = _depths;
    // With stride 1 the ends of adjacent rows count as neighbours, which is harmless because both
    // lie outside the region.
    for (size_t i = stride; i + stride < sharp.size(); ++i) {
        _depths[i] = (sharp[i - stride] + 2 * sharp[i] + sharp[i + stride]) / 4;
    }
}

std::vector<Polygon> DepthGrid::Trace() const {
    // Going counter-clockwise round a cell, the outline runs from the edge that leaves the region to the next edge
    // that enters it again.
    std::map<Edge, Edge> next;
    for (int cell = 0; cell + _side + 1 < std::ssize(_depths); ++cell) {
        const int corners[] = {cell, cell + 1, cell + _side + 1, cell + _side};
        const auto isInside = [&](int k) { return _depths[corners[k % 4]] > 0; };
        // Sorted indices give an edge the same name in both cells that share it, which is what
        // links their pieces.
        const auto edge = [&](int k) -> Edge { return std::minmax(corners[k % 4], corners[(k + 1) % 4]); };
        for (int leaving = 0; leaving < 4; ++leaving) {
            if (!isInside(leaving) || isInside(leaving + 1)) continue;
            // The search ends at the latest at the corner it started from, which is inside. If two
            // opposite corners are inside, each piece cuts off an outside corner and the region
            // stays connected.
            int entering = leaving + 1;
            while (!isInside(entering + 1)) ++entering;
            next[edge(leaving)] = edge(entering);
        }
    }
    std::vector<Polygon> outlines;
    while (!next.empty()) {
        Polygon& outline = outlines.emplace_back();
        // Every followed piece leaves the map, so the walk stops when it returns to its first
        // edge. The first point is not repeated at the end.
        for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
            outline.push_back(Crossing(step.key().first, step.key().second));
        }
    }
    return outlines;
}

glm::vec2 DepthGrid::Position(int index) const {
    return glm::vec2(index % _side - _side / 2, index / _side - _side / 2) * kCell;
}

glm::vec2 DepthGrid::Crossing(int from, int to) const {
    // Depths 3 and -1 put the crossing at 3 / 4 of the way. One end is above 0 and the other is
    // not, so the divisor is never 0.
    return Position(from) + (Position(to) - Position(from)) * (_depths[from] / (_depths[from] - _depths[to]));
}

}  // namespace nuvora::art
