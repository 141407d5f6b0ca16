/// The test consent form. Closing it leaves the player's choice as it was.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Button;
class MediationStandIn;

class ConsentFormView final : public Component {
public:
    void Init(MediationStandIn& mediation);

private:
    Ref<Button> _btnAllow;
    Ref<Button> _btnRefuse;
    Ref<Button> _btnClose;

    NV_COMPONENT(ConsentFormView, Component, _btnAllow, _btnRefuse, _btnClose)
};

}  // namespace nuvora
