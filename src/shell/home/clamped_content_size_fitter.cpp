/*
 * Runs the normal fit first, then cuts the width back to `maxWidth` if the content prefers more;
 * the height stays as fitted.
 */
#include "shell/home/clamped_content_size_fitter.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(ClampedContentSizeFitter)

void ClampedContentSizeFitter::SetLayout(int axis) {
    SizeFitter::SetLayout(axis);
    if (axis != 0 || maxWidth < 0) return;
    if (Layout::Measure(GetNode(), axis).preferred > maxWidth) GetNode().SetSize({maxWidth, GetNode().Size().y});
}

}  // namespace nuvora
