/// Gives one transparency to every active sprite on and below its node.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class BatchSpriteAlphaControl final : public Component {
public:
    void UpdateAlpha(float alphaValue);
    void OnFieldsChanged() override { UpdateAlpha(alpha); }

private:
    float alpha = 1;

    NV_COMPONENT(BatchSpriteAlphaControl, Component, alpha)
};

}  // namespace nuvora
