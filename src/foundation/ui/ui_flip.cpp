/*
 * Reflects mesh vertices about the rectangle's centre.
 */
#include "foundation/ui/ui_flip.h"

#include "engine/render/mesh.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(UiFlip)

void UiFlip::ModifyMesh(Mesh& mesh) const {
    if (!m_IsFlip) return;
    const Vec2 centre = GetNode().LocalRect().Center();
    // An axis is kept only when the other alone is flipped: `Horizontal` gives (-1, 1), and
    // `HorizontalAndVertical` matches neither test and gives (-1, -1).
    const Vec2 mirror(m_FlipType == EFlipType::Vertical ? 1 : -1, m_FlipType == EFlipType::Horizontal ? 1 : -1);
    for (Vertex& vertex : mesh.vertices) vertex.position = centre + (vertex.position - centre) * mirror;
}

}  // namespace nuvora
