/// Haptic impacts behind the player's switch.
#pragma once

#include "foundation/audio/haptic_manager.h"

namespace nuvora {

class ScrewVibrateController final {
public:
    static bool CanVibrate();
    static void SetCanVibrate(bool on);
    static void TryToImpact(ImpactFeedback type);
};

}  // namespace nuvora
