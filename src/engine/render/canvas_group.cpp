/*
 * Multiplies its alpha into what the nodes below inherit, so nested groups add up: 0.5 within 0.5
 * draws at 0.25.
 */
#include "engine/render/canvas_group.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(CanvasGroup)

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const CanvasGroup* group = node.FindRaw<CanvasGroup>();
    // A disabled group forbids nothing, and the search goes on upwards.
    if (group && group->Enabled() && !group->_interactable) return false;
    return !node.RawParent() || AllowsInteraction(*node.RawParent());
}

void CanvasGroup::Affect(DrawScope& scope) const {
    if (!Running()) return;
    scope.alpha *= Clamp01(_alpha);
    scope.takesTaps &= _blocksRaycasts;
}

}  // namespace nuvora
