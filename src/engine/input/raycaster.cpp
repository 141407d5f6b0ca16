#include "engine/input/raycaster.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Raycaster)

}  // namespace nuvora
