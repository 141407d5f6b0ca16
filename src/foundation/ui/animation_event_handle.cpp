/*
 * Registers the component; everything it does is defined inline in its class.
 */
#include "foundation/ui/animation_event_handle.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(AnimationEventHandle)

}  // namespace nuvora
