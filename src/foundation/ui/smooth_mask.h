/// A mask whose shape is its node's image, unseen, cut where the picture's alpha falls below `alphaCut`.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/mask.h"

namespace nuvora {

class Material;

class SmoothMask final : public Mask {
public:
    /// Running, with a graphic to take its shape from.
    bool MaskEnabled() const;
    void Affect(DrawScope& scope) const override;

private:
    void OnEnable() override;

    float alphaCut = 0.6f;
    /// Shapes the cut further; optional.
    Asset<Material> matMask;

    NV_COMPONENT(SmoothMask, Mask, alphaCut, matMask)
};

}  // namespace nuvora
