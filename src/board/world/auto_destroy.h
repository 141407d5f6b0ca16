/// Destroys its node some seconds after it first runs.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class AutoDestroy final : public Component {
public:
    float delayTime = 1;

private:
    void OnFirstFrame() override;

    NV_COMPONENT(AutoDestroy, Component, delayTime)
};

}  // namespace nuvora
