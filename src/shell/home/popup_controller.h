/// Shows the popups that come by themselves, one at a time.
#pragma once

#include "foundation/core/singleton.h"

namespace nuvora {

// TODO: only what the level needs.
class PopupController final : public Singleton<PopupController> {
public:
    void TryToPopup() {}
};

}  // namespace nuvora
