/// A component that draws. Derive from it and write `Draw`; the same class then works on the board and in a canvas.
#pragma once

#include <memory>

#include "base/math.h"
#include "engine/assets/asset.h"
#include "engine/render/visual.h"

namespace nuvora {

class Material;
class Painter;

class Drawable : public SortedVisual {
public:
    /// The painter is set to the node's space, the alpha of its groups and the material. Must change no game state.
    virtual void Draw(Painter& painter) const = 0;
    const Drawable* AsDrawable() const final { return this; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The material it was given; null draws plainly.
    const Asset<Material>& SharedMaterial() const { return _material; }
    /// Drops the values set through `OwnMaterial`.
    void SetMaterial(Asset<Material> material);
    /// This drawable's own copy of its material, made on the first call. Throws when it has none.
    Material& OwnMaterial();
    /// What it draws with, or null.
    const Material* CurrentMaterial() const { return _ownMaterial ? _ownMaterial.get() : _material.get(); }

private:
    Color _color;
    Asset<Material> _material;
    std::shared_ptr<Material> _ownMaterial;

    NV_COMPONENT(Drawable, SortedVisual, _color, _material)
};

}  // namespace nuvora
