/*
 * Destroys the node of a JamItem when its collider enters this trigger; the JamItem is looked up
 * on the collider's own node.
 */
#include "board/state/destroy_bounds.h"

#include "board/world/jam_item.h"
#include "engine/physics/collider.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(DestroyBounds)

void DestroyBounds::OnWake() {
    GetNode().Get<Collider>()->onTriggerEnter.Add(
        this, [](Collider& other) { DestroyNodeOf(other.GetNode().Get<JamItem>()); });
}

}  // namespace nuvora
