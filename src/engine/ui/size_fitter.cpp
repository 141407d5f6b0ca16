/*
 * Measures its node and writes the minimum or preferred size back, one axis at a time; an axis
 * without a fit mode keeps the size it has.
 */
#include "engine/ui/size_fitter.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(SizeFitter)

void SizeFitter::SetLayout(int axis) {
    Vec2 size = GetNode().Size();
    size[axis] = FittedSize(axis);
    GetNode().SetSize(size);
}

void SizeFitter::ListInputs(std::vector<float>& inputs) const {
    // Lists the present sizes beside the wanted ones, so a change in either shows.
    inputs.insert(inputs.end(), {GetNode().Size().x, GetNode().Size().y, FittedSize(0), FittedSize(1)});
}

float SizeFitter::FittedSize(int axis) const {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::None) return GetNode().Size()[axis];
    const LayoutSizes sizes = Layout::Measure(GetNode(), axis);
    return mode == FitMode::Min ? sizes.min : sizes.preferred;
}

}  // namespace nuvora
