/// A popup that closes by itself after a few seconds of real time.
#pragma once

#include "foundation/core/timer.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class AutoCloseView : public PopUpBaseView {
protected:
    void InitView() override;

    bool _autoClose = true;
    float _autoCloseDelay = 3;
    TimerPtr _delayTimer;

    NV_COMPONENT(AutoCloseView, PopUpBaseView, _autoClose, _autoCloseDelay)
};

}  // namespace nuvora
