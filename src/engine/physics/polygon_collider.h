/// Any flat shape: concave, in several parts, or with holes. It scales and mirrors with its node.
#pragma once

#include <optional>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/convex_split.h"

namespace nuvora {

class PolygonCollider final : public Collider {
public:
    /// In the node's own space, as a sprite's `outlines` are. One inside another is a hole.
    void SetOutlines(std::vector<Polygon> outlines);

    Rect Bounds() const override;
    bool Overlaps(Vec2 center, float radius) const override;

private:
    /// The outlines as they lie in the world, kept while the node stays where it is: a collider is asked about many
    /// circles between two moves. Each outline's edges are listed by the bands of its height that they reach into, so
    /// that a circle looks only at the edges beside it.
    struct WorldShape {
        struct Edge {
            Vec2 a, b;
        };
        struct Outline {
            Rect bounds;
            /// Its edges are `edges[firstEdge]` up to `edges[endEdge]`.
            uint32_t firstEdge = 0, endEdge = 0;
            /// Bands to a unit of height.
            float perHeight = 1;
            /// With a single band, the edges are looked at whole and no band is listed.
            int bands = 1;
            /// Band j lists the edges `banded[bandStart[firstBand + j]]` up to `banded[bandStart[firstBand + j + 1]]`.
            size_t firstBand = 0;

            /// Never falls as `y` grows, so that an edge is listed in the band of every height it spans.
            int BandOf(float y) const;
        };
        /// Where the node stood; nothing before the first question or after a change of outlines.
        std::optional<Affine> transform;
        /// Back into the node's space, and whether a centre found in the inner box there surely lies inside the
        /// outlines as their edges in the world tell it: the box keeps clear of them by more than rounding can blur.
        Affine toLocal;
        bool innerHolds = false;
        /// How unevenly the map stretches, none where it flattens the plane, and the rounding that a point taken back
        /// into the node's space may carry, apart from the share that grows with its distance from the origin.
        float unevenness = 0;
        float blur = 0;
        Rect bounds;
        std::vector<Edge> edges;
        std::vector<Outline> outlines;
        std::vector<uint32_t> bandStart;
        std::vector<uint32_t> banded;
        /// While an outline is listed: the bands that each of its edges spans, and how far each band is filled.
        std::vector<std::pair<int, int>> spans;
        std::vector<uint32_t> filled;
    };

    /// Worked out anew once the node has moved or the outlines have changed.
    const WorldShape& ShapeInWorld() const;
    /// Kept apart from the question whether it has, which most calls stop at.
    const WorldShape& PlaceInWorld(const Affine& toWorld) const;
    /// The part of `Overlaps` that the inner box can't answer, kept apart from it for the same reason.
    /// Without `mayBeInside`, the centre is known to lie outside.
    bool TouchesEdges(const WorldShape& shape, Vec2 center, float radius, bool mayBeInside) const;
    /// Works out what the questions in the node's own space need of the shape placed by `toWorld`.
    void FitToWorld(WorldShape& shape, const Affine& toWorld) const;
    /// Lists the edges of an outline of many by the bands of its height, in the bands' lists of the shape in the world.
    void ListByBands(WorldShape::Outline& outline) const;
    /// Calls `stop` with each edge that the band of the outline lists, until it returns true; returns whether it did.
    template <class F>
    bool ForEdgesOfBand(const WorldShape::Outline& outline, int band, F stop) const;
    void OnWake() override;
    void AddShapes(b2Body& body, Vec2 scale) override;

    std::vector<Polygon> _outlines;
    /// Around all of the outlines; inside out while there are none.
    Rect _localBounds;
    /// An upright box in the node's space, clear of every edge by `_innerMargin`, that lies inside the outlines: a
    /// circle whose centre is in it overlaps them, which is the commonest answer, told without a look at an edge.
    std::optional<Rect> _innerBox;
    float _innerMargin = 0;
    /// A short way to give a rectangle around the origin.
    Vec2 _size{0};
    std::vector<Polygon> _pieces;
    mutable WorldShape _inWorld;

    NV_COMPONENT(PolygonCollider, Collider, _outlines, _size)
};

}  // namespace nuvora
