/// The test ad: it counts down to its end, and can be closed before that.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

class Button;
class MediationStandIn;
class Slider;
class Text;

class TestAdView final : public Component {
public:
    void Init(MediationStandIn& mediation);

private:
    void OnUpdate() override;

    Ref<MediationStandIn> _mediation;
    Ref<Button> _btnCloseAd;
    Ref<Node> _rewardHint;
    Ref<Slider> _progress;
    Ref<Text> _amount;

    NV_COMPONENT(TestAdView, Component, _btnCloseAd, _rewardHint, _progress, _amount)
};

}  // namespace nuvora
