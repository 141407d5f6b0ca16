/*
 * Builds a `GridRule` from the present settings whenever one is needed.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(GridLayout)

GridRule GridLayout::Rule() {
    return {*this, {_cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount}};
}

}  // namespace nuvora
