/*
 * Draws a sprite or a plain rectangle around the node's origin. `Area` places it by its pivot, a
 * simple fit goes straight to the painter as one quad, and other fits are built as a mesh first.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(SpriteRenderer)

Vec2 SpriteRenderer::Size() const { return _sprite && _size == Vec2(0) ? _sprite->WorldSize() : _size; }

void SpriteRenderer::Draw(Painter& painter) const {
    if (Size() == Vec2(0)) return;
    // Replaces the painter's transform only for a flip; otherwise the one set before this call
    // serves.
    if (_flipX || _flipY) painter.SetTransform(ToWorld());
    painter.SetAdditive(_additive);
    if (EffectiveFit(_type, _sprite.get()) == SpriteFit::Simple)
        return painter.DrawSprite(_sprite.get(), Area(), GetColor());

    static Mesh mesh;  // reused, to spare an allocation for each sprite in each frame
    // A border or tile pixel is 0.01 units, however large the area: a border of 20 pixels takes
    // 0.2.
    BuildSpriteMesh(mesh, _sprite.get(), _type, Area(), 1 / kPixelsPerUnit, GetColor());
    painter.DrawMesh(_sprite.get(), mesh);
}

Rect SpriteRenderer::Area() const {
    const Vec2 pivot = _sprite ? _sprite->pivot : Vec2(0.5f);
    // Puts the pivot at the local origin: a size of 2 by 1 with the pivot at (0.5, 0) spans (-1,
    // 0) to (1, 1).
    return {-pivot * Size(), (1.f - pivot) * Size()};
}

Affine SpriteRenderer::ToWorld() const {
    // The mirror applies before the node's transform, so the sprite flips about its pivot, not its
    // centre.
    return GetNode().WorldTransform() * Affine{{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}};
}

}  // namespace nuvora
