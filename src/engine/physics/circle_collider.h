/// A disc, which stays round under any scale.
#pragma once

#include "engine/physics/collider.h"

namespace nuvora {

class CircleCollider final : public Collider {
public:
    /// In the node's own space.
    float Radius() const { return _radius; }
    Vec2 Offset() const { return _offset; }

    Rect Bounds() const override;
    bool Overlaps(Vec2 center, float radius) const override;

private:
    void AddShapes(b2Body& body, Vec2 scale) override;
    float ScaledRadius(Vec2 scale) const;

    float _radius = 0.5f;
    Vec2 _offset{0};

    NV_COMPONENT(CircleCollider, Collider, _radius, _offset)
};

}  // namespace nuvora
