/// The popup that blocks the screen while an ad, a store review or a purchase is prepared. Whoever opens it closes it.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class NuvoraLoadingView final : public PopUpBaseView {
    NV_COMPONENT(NuvoraLoadingView, PopUpBaseView)
};

}  // namespace nuvora
