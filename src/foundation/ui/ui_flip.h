/// Mirrors the image on its node about the middle of its rectangle, and leaves the node's children as they are.
#pragma once

#include "engine/render/graphic.h"

namespace nuvora {

enum class EFlipType { Horizontal, Vertical, HorizontalAndVertical };
NV_ENUM(EFlipType, Horizontal, Vertical, HorizontalAndVertical)

class UiFlip final : public MeshEffect {
public:
    EFlipType FlipType() const { return m_FlipType; }
    void SetFlipType(EFlipType type) { m_FlipType = type; }
    bool IsFlip() const { return m_IsFlip; }
    void SetIsFlip(bool flip) { m_IsFlip = flip; }

    void ModifyMesh(Mesh& mesh) const override;

private:
    EFlipType m_FlipType = EFlipType::Horizontal;
    bool m_IsFlip = false;

    NV_COMPONENT(UiFlip, MeshEffect, m_FlipType, m_IsFlip)
};

}  // namespace nuvora
