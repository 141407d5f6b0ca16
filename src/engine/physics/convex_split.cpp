// Three stages: each hole is joined to its outline by a cut of no width, the resulting simple polygon is clipped into
// triangles ear by ear, and neighbouring triangles are merged for as long as they stay convex and small enough.
#include "engine/physics/convex_split.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace nuvora {
namespace {

constexpr float kFlat = 1e-7f;
constexpr float kFar = std::numeric_limits<float>::max();

/// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 Before(const Polygon& polygon, std::size_t i) { return polygon[(i + polygon.size() - 1) % polygon.size()]; }
Vec2 After(const Polygon& polygon, std::size_t i) { return polygon[(i + 1) % polygon.size()]; }

bool Contains(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) inside ^= CrossesRay(point, polygon[i], After(polygon, i));
    return inside;
}

bool CrossesEdge(const Polygon& polygon, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = After(polygon, i);
        if (a == from || a == to || b == from || b == to) continue;
        if (Turn(from, to, a) * Turn(from, to, b) <= 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
    }
    return false;
}

/// Whether a cut from corner i to the point starts into the material. Tells the two ends of an earlier cut apart.
bool Faces(const Polygon& polygon, std::size_t i, Vec2 point) {
    const Vec2 a = Before(polygon, i), b = polygon[i], c = After(polygon, i);
    const bool leftOfIn = Turn(a, b, point) > 0, leftOfOut = Turn(b, c, point) > 0;
    return Turn(a, b, c) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// Joins a hole to the outline by the shortest cut that crosses nothing. Returns false when there is none.
bool JoinHole(Polygon& outline, const std::vector<Polygon>& holes, const Polygon& hole) {
    std::size_t bestCorner = 0, bestStart = 0;
    float best = kFar;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (std::size_t j = 0; j < hole.size(); ++j) {
            const float length = glm::distance(outline[i], hole[j]);
            const auto blocks = [&](const Polygon& other) { return CrossesEdge(other, outline[i], hole[j]); };
            if (length >= best || !Faces(outline, i, hole[j])) continue;
            if (blocks(outline) || std::ranges::any_of(holes, blocks)) continue;
            best = length, bestCorner = i, bestStart = j;
        }
    }
    if (best == kFar) return false;
    Polygon detour{outline[bestCorner]};
    for (std::size_t k = 0; k <= hole.size(); ++k) detour.push_back(hole[(bestStart + k) % hole.size()]);
    outline.insert(outline.begin() + static_cast<long>(bestCorner), detour.begin(), detour.end());
    return true;
}

void JoinHoles(Polygon& outline, std::vector<Polygon> holes) {
    // A hole that is walled in by others gets its turn once they have become part of the outline.
    for (std::size_t i = 0; i < holes.size(); ++i) {
        if (!JoinHole(outline, holes, holes[i])) continue;
        holes.erase(holes.begin() + static_cast<long>(i));
        return JoinHoles(outline, std::move(holes));
    }
}

bool IsEar(const Polygon& polygon, std::size_t i) {
    const Vec2 a = Before(polygon, i), b = polygon[i], c = After(polygon, i);
    return Turn(a, b, c) > kFlat && std::ranges::none_of(polygon, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

/// The ear with the shortest base, which keeps slivers rare.
std::optional<std::size_t> BestEar(const Polygon& polygon) {
    std::optional<std::size_t> ear;
    float best = kFar;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const float base = glm::distance(Before(polygon, i), After(polygon, i));
        if (base < best && IsEar(polygon, i)) best = base, ear = i;
    }
    return ear;
}

void Triangulate(Polygon polygon, std::vector<Polygon>& triangles) {
    while (polygon.size() >= 3) {
        const auto ear = BestEar(polygon);
        if (!ear) return;
        triangles.push_back({Before(polygon, *ear), polygon[*ear], After(polygon, *ear)});
        polygon.erase(polygon.begin() + static_cast<long>(*ear));
    }
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (Turn(Before(polygon, i), polygon[i], After(polygon, i)) < -kFlat) return false;
    }
    return true;
}

/// The union of two pieces that share an edge, when it is a valid piece itself.
std::optional<Polygon> Merged(const Polygon& a, const Polygon& b) {
    if (a.size() + b.size() - 2 > kMaxConvexCorners) return std::nullopt;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
            Polygon both;
            for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
            if (IsConvex(both)) return both;
        }
    }
    return std::nullopt;
}

void MergeNeighbours(std::vector<Polygon>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            auto both = Merged(pieces[i], pieces[j]);
            if (!both) continue;
            pieces[i] = std::move(*both);
            pieces.erase(pieces.begin() + static_cast<long>(j));
            j = i;  // the larger piece has new neighbours
        }
    }
}

long Depth(const std::vector<Polygon>& outlines, const Polygon& outline) {
    return std::ranges::count_if(
        outlines, [&](const Polygon& other) { return &other != &outline && Contains(other, outline.front()); });
}

Polygon Wound(Polygon polygon, bool counterClockwise) {
    if ((SignedArea(polygon) > 0) != counterClockwise) std::ranges::reverse(polygon);
    return polygon;
}

std::vector<Polygon> HolesOf(const std::vector<Polygon>& outlines, const Polygon& outline) {
    std::vector<Polygon> holes;
    const long depth = Depth(outlines, outline) + 1;
    for (const Polygon& other : outlines) {
        if (other.size() >= 3 && Depth(outlines, other) == depth && Contains(outline, other.front())) {
            holes.push_back(Wound(other, false));
        }
    }
    return holes;
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float doubled = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) doubled += Turn(polygon[0], polygon[i], After(polygon, i));
    return doubled / 2;
}

std::vector<Polygon> SplitConvex(const std::vector<Polygon>& outlines) {
    std::vector<Polygon> pieces;
    for (const Polygon& outline : outlines) {
        if (outline.size() < 3 || Depth(outlines, outline) % 2 == 1) continue;
        Polygon simple = Wound(outline, true);
        JoinHoles(simple, HolesOf(outlines, outline));
        Triangulate(std::move(simple), pieces);
    }
    MergeNeighbours(pieces);
    return pieces;
}

}  // namespace nuvora
