/// Components that limit where the nodes below theirs are drawn and tapped.
#pragma once

#include "base/math.h"
#include "engine/render/visual.h"

namespace nuvora {

class Painter;

class Clipper : public Visual {
public:
    virtual void BeginClip(Painter& painter) const = 0;
    virtual void EndClip(Painter& painter) const = 0;
    /// Whether a tap at this point of the world may reach the nodes below: by default, inside the node's rectangle.
    virtual bool Admits(Vec2 worldPoint) const;
    /// Whether what its own node draws is shown.
    virtual bool ShowsOwnNode() const { return true; }

    void Affect(DrawScope& scope) const override;

    NV_COMPONENT(Clipper, Visual)
};

/// Clips to the upright rectangle around its node. Costs nothing, and what lies outside is not even drawn.
class RectMask final : public Clipper {
public:
    void BeginClip(Painter& painter) const override;
    void EndClip(Painter& painter) const override;

    NV_COMPONENT(RectMask, Clipper)
};

/// Clips to the shape of what its node draws, through the stencil. The shape's colour plays no part.
class Mask : public Clipper {
public:
    void SetShowGraphic(bool show) { _showGraphic = show; }
    /// The shape ends where its picture's alpha falls below this.
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    void BeginClip(Painter& painter) const override;
    void EndClip(Painter& painter) const override;
    bool ShowsOwnNode() const override { return _showGraphic; }

private:
    bool _showGraphic = true;
    float _alphaCutoff = 0.5f;

    NV_COMPONENT(Mask, Clipper, _showGraphic, _alphaCutoff)
};

}  // namespace nuvora
