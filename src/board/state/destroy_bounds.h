/// A trigger below the screen that removes the jams which fall into it.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class DestroyBounds final : public Component {
    void OnWake() override;

    NV_COMPONENT(DestroyBounds, Component)
};

}  // namespace nuvora
