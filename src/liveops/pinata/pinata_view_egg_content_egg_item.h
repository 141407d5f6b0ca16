/// One of the three eggs, with the cracks that taps put into it.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class PinataView_EggContentEggItem final : public Component {
public:
    static constexpr int Crack1ClickCount = 5;
    static constexpr int Crack2ClickCount = 10;

    void SetVisible(bool visible);
    void OnExtraClick(int clickCount);
    void ResetCrackVisual() { OnExtraClick(0); }

private:
    Ref<Node> _crack1;
    Ref<Node> _crack2;
    Ref<Node> _crack1Effect;
    Ref<Node> _crack2Effect;

    NV_COMPONENT(PinataView_EggContentEggItem, Component, _crack1, _crack2, _crack1Effect, _crack2Effect)
};

}  // namespace nuvora
