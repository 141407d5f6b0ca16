#include "board/world/plank_overlap.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "board/model/level_model.h"
#include "board/world/jam_item.h"

namespace nuvora {
namespace {

/// Planks of one layer that lie over each other push apart on every step of the solver, and its work grows near the
/// cube of a heap's size: twenty in one heap cost it ten milliseconds a frame, and sixty more than a quarter of a
/// second. The levels we ship have no such pairs. The benchmark's slow board, rows of long bars three units apart, has
/// five hundred and ten, none lying over more than four others, and it stays playable.
constexpr int kMostOverlapsOfOne = 4;
constexpr int kMostOverlaps = 600;

using Outline = std::vector<Vec2>;

/// World units: two pixels of the artwork.
constexpr float kInset = 0.02f;

/// A plank's outlines where its layer holds it, in world units. One inside another is a hole.
struct PlacedPlank {
    std::vector<Outline> outlines;
    Rect bounds;
    /// Just inside an edge: a plank on another's very place crosses none of its edges.
    Vec2 inner{0};

    explicit PlacedPlank(const JamModel& jam) {
        const Asset<Sprite> shape = JamItem::LoadShape(jam.jam_id);
        if (!shape) return;
        const float scale = jam.scale == 0 ? 1 : jam.scale;
        const Affine place =
            Affine::Of(jam.position, jam.rotation, Vec2(jam.h_mirror ? -1 : 1, jam.v_mirror ? -1 : 1) * scale);
        bounds = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Outline& outline : shape->outlines) {
            Outline& placed = outlines.emplace_back();
            for (const Vec2 corner : outline) {
                placed.push_back(place.Point(corner / kPixelsPerUnit));
                bounds = bounds.Including(placed.back());
            }
        }
        if (outlines.empty() || outlines[0].size() < 3) {
            outlines.clear();
            return;
        }
        const Vec2 from = outlines[0][0], to = outlines[0][1];
        const Vec2 middle = (from + to) / 2.f, inward = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * kInset;
        inner = Contains(middle + inward) ? middle + inward : middle - inward;
    }

    /// Even-odd, so that a point in a hole is outside.
    bool Contains(Vec2 point) const {
        bool inside = false;
        for (const Outline& outline : outlines) {
            for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const Vec2 a = outline[i], b = outline[j];
                if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                    inside = !inside;
            }
        }
        return inside;
    }
};

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Edges that only touch, or lie along each other, do not cross.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float abc = Cross(a, b, c), abd = Cross(a, b, d), cda = Cross(c, d, a), cdb = Cross(c, d, b);
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

bool EdgesCross(const PlacedPlank& one, const PlacedPlank& other) {
    for (const Outline& first : one.outlines) {
        for (size_t i = 0, j = first.size() - 1; i < first.size(); j = i++) {
            for (const Outline& second : other.outlines) {
                for (size_t k = 0, l = second.size() - 1; k < second.size(); l = k++)
                    if (Cross(first[i], first[j], second[k], second[l])) return true;
            }
        }
    }
    return false;
}

/// Either crosses the other's edges or lies wholly inside it.
bool Overlap(const PlacedPlank& one, const PlacedPlank& other) {
    if (one.outlines.empty() || other.outlines.empty()) return false;
    const Rect common = one.bounds.Intersection(other.bounds);
    if (common.min.x >= common.max.x || common.min.y >= common.max.y) return false;
    return EdgesCross(one, other) || other.Contains(one.inner) || one.Contains(other.inner);
}

}  // namespace

std::optional<std::string> FindOverlappingPlanks(const LevelModel& level) {
    int overlaps = 0;
    for (const LayerModel& layer : level.layer_list) {
        std::vector<PlacedPlank> planks;
        std::vector<int> counts(layer.jam_list.size());
        for (size_t one = 0; one < layer.jam_list.size(); ++one) {
            const PlacedPlank& plank = planks.emplace_back(*layer.jam_list[one]);
            for (size_t other = 0; other < one; ++other) {
                if (!Overlap(plank, planks[other])) continue;
                if (++overlaps > kMostOverlaps)
                    return fmt::format("more than {} pairs of planks lie over each other", kMostOverlaps);
                for (const size_t index : {other, one}) {
                    if (++counts[index] > kMostOverlapsOfOne)
                        return fmt::format("plank {} lies over more than {} others in layer {}",
                                           layer.jam_list[index]->id, kMostOverlapsOfOne, layer.layer_id);
                }
            }
        }
    }
    return {};
}

}  // namespace nuvora
