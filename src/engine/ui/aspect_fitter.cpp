/*
 * Resizes its node to the ratio, starting from the parent's size or the node's own. Either axis
 * pass sets both width and height, so the axis is ignored.
 */
#include "engine/ui/aspect_fitter.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(AspectFitter)

void AspectFitter::SetLayout(int) { GetNode().SetSize(FittedSize()); }

void AspectFitter::ListInputs(std::vector<float>& inputs) const {
    // The fitted size is listed too, since it shows a change of the parent's size that the node's
    // own size does not.
    inputs.insert(inputs.end(), {GetNode().Size().x, GetNode().Size().y, FittedSize().x, FittedSize().y});
}

Vec2 AspectFitter::FittedSize() const {
    const Vec2 own = GetNode().Size();
    if (_ratio <= 0) return own;
    const bool byParent = _mode == AspectMode::FitInParent || _mode == AspectMode::CoverParent;
    const Vec2 given = byParent && GetNode().RawParent() ? GetNode().RawParent()->Size() : own;
    const bool wider = given.x > given.y * _ratio;
    // In a parent of 200 by 100 with ratio 1, fitting gives 100 by 100 and covering 200 by 200.
    const bool keepWidth =
        byParent ? wider == (_mode == AspectMode::CoverParent) : _mode == AspectMode::WidthSetsHeight;
    return keepWidth ? Vec2(given.x, given.x / _ratio) : Vec2(given.y * _ratio, given.y);
}

}  // namespace nuvora
