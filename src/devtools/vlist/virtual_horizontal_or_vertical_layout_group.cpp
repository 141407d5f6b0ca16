/*
 * Builds the rule for one axis out of the settings that belong to it.
 */
#include "devtools/vlist/virtual_horizontal_or_vertical_layout_group.h"

#include "engine/scene/register.h"

namespace nuvora::VirtualList {

NV_REGISTER(VirtualHorizontalOrVerticalLayoutGroup)
NV_REGISTER(VirtualHorizontalLayoutGroup)
NV_REGISTER(VirtualVerticalLayoutGroup)

LineRule VirtualHorizontalOrVerticalLayoutGroup::Rule(int axis) {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    // The first flag says whether records line up along this axis: a vertical group gives false
    // for axis 0, true for 1.
    return {*this, axis, {axis == _mainAxis, _spacing, control, expand}};
}

}  // namespace nuvora::VirtualList
