/*
 * Sets up the node's graphic as the mask's shape on enabling, and applies the mask only while it
 * runs with a graphic present.
 */
#include "foundation/ui/smooth_mask.h"

#include "engine/render/graphic.h"
#include "engine/render/material.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(SmoothMask)

bool SmoothMask::MaskEnabled() const { return Running() && GetNode().FindRaw<Graphic>(); }

void SmoothMask::Affect(DrawScope& scope) const {
    if (MaskEnabled()) Mask::Affect(scope);
}

void SmoothMask::OnEnable() {
    SetShowGraphic(false);
    SetAlphaCutoff(alphaCut);
    const Ref<Graphic> graphic = GetNode().Get<Graphic>();
    // The cutoff is set even without a graphic, but `MaskEnabled` then keeps `Affect` idle.
    if (!graphic) return;
    graphic->SetColor(Color::White().WithAlpha(alphaCut));
    if (matMask) graphic->SetMaterial(matMask);
}

}  // namespace nuvora
