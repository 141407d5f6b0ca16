/*
 * Gathers the grid's current settings into a fresh rule that can measure and place its records.
 */
#include "devtools/vlist/virtual_grid_layout_group.h"

#include "engine/scene/register.h"

namespace nuvora::VirtualList {

NV_REGISTER(VirtualGridLayoutGroup)

GridRule VirtualGridLayoutGroup::Rule() {
    return {*this, {_cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount}};
}

}  // namespace nuvora::VirtualList
