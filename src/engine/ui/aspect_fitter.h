/// Keeps its node at a ratio of width to height.
#pragma once

#include "base/math.h"
#include "engine/ui/layout.h"

namespace nuvora {

// The first two modes measure against the parent, or against the node itself if it has no parent;
// the others keep one side of the node and derive the other.
enum class AspectMode { FitInParent, CoverParent, WidthSetsHeight, HeightSetsWidth };
NV_ENUM(AspectMode, FitInParent, CoverParent, WidthSetsHeight, HeightSetsWidth)

class AspectFitter final : public LayoutController {
public:
    void SetMode(AspectMode mode) { SetProperty(_mode, mode); }
    void SetRatio(float ratio) { SetProperty(_ratio, ratio); }

private:
    void SetLayout(int axis) override;
    void ListInputs(std::vector<float>& inputs) const override;
    Vec2 FittedSize() const;

    AspectMode _mode = AspectMode::FitInParent;
    // Width divided by height. Zero or less leaves the node's size alone.
    float _ratio = 1;

    NV_COMPONENT(AspectFitter, LayoutController, _mode, _ratio)
};

}  // namespace nuvora
