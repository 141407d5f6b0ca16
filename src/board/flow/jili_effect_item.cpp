/*
 * Registers the plain and the counting banner components with the scene.
 */
#include "board/flow/jili_effect_item.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(JiliEffectItem)
NV_REGISTER(JiliEffectItem_FantasticNum)

}  // namespace nuvora
