/*
 * Limits drawing by pushing a clip rectangle or a stencil shape onto the painter, which pops the
 * latest first, so each `BeginClip` needs its `EndClip` in nested order.
 */
#include "engine/render/mask.h"

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Clipper)
NV_REGISTER(RectMask)
NV_REGISTER(Mask)

bool Clipper::Admits(Vec2 worldPoint) const { return GetNode().LocalRect().Contains(GetNode().ToLocal(worldPoint)); }

void Clipper::Affect(DrawScope& scope) const {
    if (Running()) scope.clipper = this;
}

void RectMask::BeginClip(Painter& painter) const { painter.PushClip(GetNode().WorldRect()); }

void RectMask::EndClip(Painter& painter) const { painter.PopClip(); }

void Mask::BeginClip(Painter& painter) const {
    painter.BeginMaskShape(_alphaCutoff);
    const Drawable* shape = GetNode().FindRaw<Drawable>();
    painter.Begin(GetNode().WorldTransform(), 1, shape ? shape->CurrentMaterial() : nullptr);
    // Without a drawable the node's whole rectangle is the shape. Either way `EndMaskShape` keeps
    // the batches added here, for `PopMask` to draw again.
    shape ? shape->Draw(painter) : painter.DrawSprite(nullptr, GetNode().LocalRect(), Color::White());
    painter.EndMaskShape();
}

void Mask::EndClip(Painter& painter) const { painter.PopMask(); }

}  // namespace nuvora
