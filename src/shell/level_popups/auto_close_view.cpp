/*
 * Starts one timer when the popup is set up, and closes the popup when it fires.
 */
#include "shell/level_popups/auto_close_view.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(AutoCloseView)

void AutoCloseView::InitView() {
    if (_autoClose) _delayTimer = Timer::DelayAction(this, _autoCloseDelay, [this] { Close(); }, {.useRealTime = true});
}

}  // namespace nuvora
