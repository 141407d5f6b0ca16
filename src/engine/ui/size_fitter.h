/// Gives its node the size that the node's text, picture or layout group asks for.
#pragma once

#include "engine/ui/layout.h"

namespace nuvora {

enum class FitMode { None, Min, Preferred };
NV_ENUM(FitMode, None, Min, Preferred)

class SizeFitter : public LayoutController {
public:
    void SetHorizontal(FitMode mode) { SetProperty(_horizontal, mode); }
    void SetVertical(FitMode mode) { SetProperty(_vertical, mode); }

protected:
    void SetLayout(int axis) override;
    void ListInputs(std::vector<float>& inputs) const override;

private:
    float FittedSize(int axis) const;

    FitMode _horizontal = FitMode::None;
    FitMode _vertical = FitMode::None;

    NV_COMPONENT(SizeFitter, LayoutController, _horizontal, _vertical)
};

}  // namespace nuvora
