/// Draws a plank's sprite on a mesh that hugs its outline. Most of a bent or hollow plank's picture is empty, and the
/// jam shader is too dear to spend on that.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace nuvora {

class JamRenderer final : public Drawable {
public:
    /// Covers the sprite's outlines and `reach` pixels around them, in world units from the sprite's centre.
    static Mesh Cover(const Sprite& sprite, float reach);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    void Draw(Painter& painter) const override;

private:
    Asset<Sprite> _sprite;
    Mesh _mesh;
    /// For a plank that casts no shadow.
    Mesh _edgeMesh;

    NV_COMPONENT(JamRenderer, Drawable)
};

}  // namespace nuvora
