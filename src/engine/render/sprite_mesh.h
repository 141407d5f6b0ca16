/// The ways of spreading a sprite over a rectangle.
#pragma once

#include "base/math.h"
#include "base/reflect.h"

namespace nuvora {

struct Mesh;
struct Sprite;

/// `Sliced` keeps the sprite's border unstretched, and is `Simple` for a sprite without one.
enum class SpriteFit { Simple, Sliced, Tiled };
NV_ENUM(SpriteFit, Simple, Sliced, Tiled)

/// What the fit comes down to for this sprite, which may be null.
SpriteFit EffectiveFit(SpriteFit fit, const Sprite* sprite);

/// Replaces the mesh. `pixelSize` is how large a pixel of a border or tile comes out.
void BuildSpriteMesh(Mesh& mesh, const Sprite* sprite, SpriteFit fit, const Rect& area, float pixelSize, Color color);

}  // namespace nuvora
