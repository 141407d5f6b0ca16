/*
 * Registers two visual types and builds a sorting key, negating world depth.
 */
#include "engine/render/visual.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Visual)
NV_REGISTER(SortedVisual)

SortKey SortedVisual::Key() const { return {_sortingLayer, _sortingOrder, -GetNode().WorldDepth()}; }

}  // namespace nuvora
