/*
 * Keeps a running count from trigger events, so that `CanClick` only has to compare a number.
 */
#include "board/world/over_checker.h"

#include "board/world/jam_item.h"
#include "engine/physics/collider.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(OverChecker)

void OverChecker::Init(int layerId) {
    _layerId = layerId;
    _triggerCount = 0;
}

void OverChecker::OnWake() {
    Collider& trigger = *GetNode().Get<Collider>();
    // Enter and exit must apply the same test: the count returns to zero only if a plank's layer
    // stays the same between them.
    trigger.onTriggerEnter.Add(this, [this](Collider& other) { _triggerCount += IsJamAbove(other); });
    trigger.onTriggerExit.Add(this, [this](Collider& other) { _triggerCount -= IsJamAbove(other); });
}

bool OverChecker::IsJamAbove(const Collider& other) const {
    const Ref<JamItem> jam = other.GetNode().Get<JamItem>();
    return jam && jam->LayerId() > _layerId;
}

}  // namespace nuvora
