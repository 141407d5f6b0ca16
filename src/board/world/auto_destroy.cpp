/*
 * Arms one timer on the first frame, which destroys the component's node after delayTime.
 */
#include "board/world/auto_destroy.h"

#include "engine/scene/register.h"
#include "foundation/core/timer.h"

namespace nuvora {

NV_REGISTER(AutoDestroy)

void AutoDestroy::OnFirstFrame() {
    Timer::DelayAction(this, delayTime, [this] { Destroy(GetNode()); });
}

}  // namespace nuvora
