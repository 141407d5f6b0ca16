/*
 * Reports the width fields for axis 0 and the height fields for axis 1.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(LayoutElement)

LayoutSizes LayoutElement::Sizes(int axis) const {
    if (axis == 0) return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

}  // namespace nuvora
