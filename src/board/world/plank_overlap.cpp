#include "board/world/plank_overlap.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <vector>

#include "board/model/level_model.h"
#include "board/world/jam_item.h"
#include "engine/physics/convex_split.h"

namespace nuvora {
namespace {

/// Planks of one layer that lie over each other push apart on every step of the solver, and never come to rest while
/// the screws hold them there. The solver works on each pair of their convex parts that meet, and a pair of planks of
/// many parts costs it as much as a dozen pairs of bars: two gears across each other on one spot cost it several
/// milliseconds a frame, and three on each of six spots sixty. Three long bars turned apart on one screw fight harder
/// than larger heaps do, so a plank lies over two others at most. The levels we ship have no such pairs; these limits
/// leave room for planks nudged a little over their neighbours in the editor.
constexpr int kMostOverlapsOfOne = 2;
constexpr int kMostOverlaps = 20;
constexpr int kMostOverlappingParts = 100;

using Outline = std::vector<Vec2>;

/// World units: two pixels of the artwork.
constexpr float kInset = 0.02f;

/// A plank's outlines where its layer holds it, in world units. One inside another is a hole.
struct PlacedPlank {
    std::vector<Outline> outlines;
    Rect bounds;
    /// Just inside an edge: a plank on another's very place crosses none of its edges.
    Vec2 inner{0};

    int number = 0;
    /// From the shape's world units to where the layer holds it.
    Affine place;

    explicit PlacedPlank(const JamModel& jam) : number(jam.jam_id) {
        const Asset<Sprite> shape = JamItem::LoadShape(jam.jam_id);
        if (!shape) return;
        const float scale = jam.scale == 0 ? 1 : jam.scale;
        place = Affine::Of(jam.position, jam.rotation, Vec2(jam.h_mirror ? -1 : 1, jam.v_mirror ? -1 : 1) * scale);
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

/// Whether the convex outline lies wholly on the far side of one of the other's edges, or within `kInset` of it, as
/// parts that only touch do. Either may wind either way.
bool SeparatedByAnEdgeOf(const Outline& edges, const Outline& other) {
    const float winding = SignedArea(edges) < 0 ? -1.f : 1.f;
    for (size_t i = 0, j = edges.size() - 1; i < edges.size(); j = i++) {
        const Vec2 along = edges[i] - edges[j];
        const float length = glm::length(along);
        if (length == 0) continue;
        // Points inward for a counter-clockwise outline.
        const Vec2 inward = Vec2(-along.y, along.x) * (winding / length);
        float deepest = std::numeric_limits<float>::lowest();
        for (const Vec2 corner : other) deepest = std::max(deepest, glm::dot(corner - edges[j], inward));
        if (deepest <= kInset) return true;
    }
    return false;
}

/// The convex parts of a plank's shape, in world units, by its number; worked out once for each.
const std::vector<Outline>& PartsOf(int number, std::map<int, std::vector<Outline>>& known) {
    const auto [at, fresh] = known.try_emplace(number);
    if (!fresh) return at->second;
    const Asset<Sprite> shape = JamItem::LoadShape(number);
    if (!shape) return at->second;
    std::vector<Outline> outlines = shape->outlines;
    for (Outline& outline : outlines) {
        for (Vec2& corner : outline) corner /= kPixelsPerUnit;
    }
    at->second = SplitConvex(outlines);
    return at->second;
}

/// The convex parts that the solver is given for the plank, placed as its outlines are.
std::vector<Outline> PartsOf(const PlacedPlank& plank, std::map<int, std::vector<Outline>>& known) {
    std::vector<Outline> parts = PartsOf(plank.number, known);
    for (Outline& part : parts) {
        for (Vec2& corner : part) corner = plank.place.Point(corner);
    }
    return parts;
}

/// The pairs of convex parts of the two planks that lie over each other: each is a contact that the solver works on
/// at every step for as long as the planks are pushed into each other.
int OverlappingParts(const PlacedPlank& one, const PlacedPlank& other, std::map<int, std::vector<Outline>>& known) {
    const std::vector<Outline> ours = PartsOf(one, known), theirs = PartsOf(other, known);
    int count = 0;
    for (const Outline& a : ours) {
        for (const Outline& b : theirs) {
            if (a.size() >= 3 && b.size() >= 3 && !SeparatedByAnEdgeOf(a, b) && !SeparatedByAnEdgeOf(b, a)) ++count;
        }
    }
    return count;
}

}  // namespace

std::optional<std::string> FindOverlappingPlanks(const LevelModel& level) {
    int overlaps = 0, parts = 0;
    std::map<int, std::vector<Outline>> shapeParts;
    for (const LayerModel& layer : level.layer_list) {
        std::vector<PlacedPlank> planks;
        std::vector<int> counts(layer.jam_list.size());
        for (size_t one = 0; one < layer.jam_list.size(); ++one) {
            const PlacedPlank& plank = planks.emplace_back(*layer.jam_list[one]);
            for (size_t other = 0; other < one; ++other) {
                if (!Overlap(plank, planks[other])) continue;
                if (++overlaps > kMostOverlaps)
                    return fmt::format("more than {} pairs of planks lie over each other", kMostOverlaps);
                if ((parts += OverlappingParts(plank, planks[other], shapeParts)) > kMostOverlappingParts)
                    return fmt::format("the parts of planks lie over each other in more than {} places",
                                       kMostOverlappingParts);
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
