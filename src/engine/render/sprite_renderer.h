/// A sprite in the world, a hundred of its pixels to a unit, with its pivot on the node.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"

namespace nuvora {

class SpriteRenderer final : public Drawable {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    /// In the node's units: the sprite's own, unless set. With a size and no sprite it draws a plain colour.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    void SetType(SpriteFit type) { _type = type; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// The upright rectangle around it in the world.
    Rect Bounds() const { return ToWorld().Bounds(Area()); }

    void Draw(Painter& painter) const override;

private:
    Rect Area() const;
    Affine ToWorld() const;

    Asset<Sprite> _sprite;
    Vec2 _size{0};
    SpriteFit _type = SpriteFit::Sliced;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;

    NV_COMPONENT(SpriteRenderer, Drawable, _sprite, _size, _type, _flipX, _flipY, _additive)
};

}  // namespace nuvora
