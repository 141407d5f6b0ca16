/// Silent press feedback for toggles, sliders and the like. It springs back as soon as the pointer slides off.
#pragma once

#include "foundation/ui/press_anim.h"

namespace nuvora {

class SelectableAnim final : public PressAnim {
public:
    SelectableAnim() : PressAnim(Ease::Linear, 1, false) {}

    void OnPointerExit(const PointerEvent&) override;

    NV_COMPONENT(SelectableAnim, PressAnim)
};

}  // namespace nuvora
