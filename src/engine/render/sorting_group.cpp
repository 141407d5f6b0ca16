/*
 * While it runs, a group marks the draw scope as a unit of its own, sorted by the group's key.
 */
#include "engine/render/sorting_group.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(SortingGroup)

void SortingGroup::Affect(DrawScope& scope) const {
    if (!Running()) return;
    scope.unit = _sortAtRoot ? DrawScope::Unit::RootGroup : DrawScope::Unit::Group;
    scope.key = Key();
}

}  // namespace nuvora
