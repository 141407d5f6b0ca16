/*
 * Looks the sprites up afresh on each call, so one that was inactive then keeps its old
 * transparency until a later call.
 */
#include "foundation/ui/batch_sprite_alpha_control.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(BatchSpriteAlphaControl)

void BatchSpriteAlphaControl::UpdateAlpha(float alphaValue) {
    for (const Ref<SpriteRenderer>& sprite : GetNode().GetAllInChildren<SpriteRenderer>(false))
        sprite->SetAlpha(alphaValue);
}

}  // namespace nuvora
