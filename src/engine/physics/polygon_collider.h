/// Any flat shape: concave, in several parts, or with holes. It scales and mirrors with its node.
#pragma once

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
    void OnWake() override;
    void AddShapes(b2Body& body, Vec2 scale) override;

    std::vector<Polygon> _outlines;
    /// A short way to give a rectangle around the origin.
    Vec2 _size{0};
    Rect _localBounds;
    std::vector<Polygon> _pieces;

    NV_COMPONENT(PolygonCollider, Collider, _outlines, _size)
};

}  // namespace nuvora
