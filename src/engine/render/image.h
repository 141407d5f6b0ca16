/// A sprite spread over its node's rectangle; without a sprite, a plain colour. A node that has no size takes the
/// sprite's when the image wakes.
#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"

namespace nuvora {

/// How `fillAmount` uncovers the image.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
NV_ENUM(ImageFill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

class Image : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Gives the node the sprite's size.
    void SetNativeSize();

    void SetType(SpriteFit type) { _type = type; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    void SetFill(ImageFill fill) { _fill = fill; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }
    /// The triangles that it draws, mesh effects applied.
    void BuildMesh(Mesh& mesh) const;
    void Draw(Painter& painter) const override;

protected:
    void OnWake() override;

private:
    Vec2 PreferredSize() const;
    Rect Area() const;
    void ApplyFill(Mesh& mesh) const;

    Asset<Sprite> _sprite;
    SpriteFit _type = SpriteFit::Sliced;
    /// Scales borders and tiles.
    float _pixelScale = 1;
    bool _preserveAspect = false;
    bool _additive = false;
    ImageFill _fill = ImageFill::FromLeft;
    float _fillAmount = 1;
    /// Where a radial fill starts; 90 is the top.
    float _fillAngle = 90;

    NV_COMPONENT(Image, Graphic, _sprite, _type, _pixelScale, _preserveAspect, _additive, _fill, _fillAmount,
                 _fillAngle)
};

}  // namespace nuvora
