/// The press feedback of a button: a click sound, a dip, and a small bounce wherever it is let go.
#pragma once

#include "foundation/ui/press_anim.h"

namespace nuvora {

class ButtonAnim final : public PressAnim {
public:
    ButtonAnim() : PressAnim(Ease::OutQuad, kBounceScale, true) {}

    void SetSoundEnable(bool enable) { _enableSound = enable; }

private:
    static constexpr float kBounceScale = 1.02f;

    void OnPressed() override;
    void OnDisable() override;

    bool _enableSound = true;

    NV_COMPONENT(ButtonAnim, PressAnim, _enableSound)
};

}  // namespace nuvora
