#include "economy/shop/pop_up_bundle_container.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(PopUpBundleContainer)

}  // namespace nuvora
