/*
 * Registers the loading popup, which adds no behaviour to `PopUpBaseView`.
 */
#include "economy/fly/nuvora_loading_view.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(NuvoraLoadingView)

}  // namespace nuvora
