/*
 * Tests points against a graphic's rectangle in its node's own space.
 */
#include "engine/render/graphic.h"

#include "engine/render/canvas.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(MeshEffect)
NV_REGISTER(Graphic)

bool Graphic::Contains(Vec2 worldPoint) const {
    const Node& node = GetNode();
    const Rect area = node.LocalRect();
    // A node scaled to zero has no inverse transform, so the determinant is checked before
    // `ToLocal` is called.
    return node.WorldTransform().Determinant() != 0 &&
           Rect{area.min - _raycastPadding, area.max + _raycastPadding}.Contains(node.ToLocal(worldPoint));
}

Ref<Canvas> Graphic::GetCanvas() const { return GetNode().GetInParents<Canvas>(); }

}  // namespace nuvora
