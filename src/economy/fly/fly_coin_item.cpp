/*
 * Registers `FlyCoinItem`, whose methods are all inline in its header.
 */
#include "economy/fly/fly_coin_item.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(FlyCoinItem)

}  // namespace nuvora
