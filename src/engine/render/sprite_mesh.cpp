/*
 * Fills a mesh with the quads that spread a sprite over a rectangle: one, up to nine slices, or a
 * grid of tiles. `BuildSpriteMesh` settles the fit first, and clears the mesh before the slices or
 * tiles, as those helpers only append. Texture coordinates run from 0 to 1 across the sprite, and
 * `spriteSize` records how large a whole sprite comes out at the scale used.
 */
#include "engine/render/sprite_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace nuvora {
namespace {

constexpr float kMostTilesAcross = 128;

void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& area, float pixelSize, Color color) {
    const Vec2 low{sprite.border[0], sprite.border[1]}, high{sprite.border[2], sprite.border[3]};
    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    for (int axis : {0, 1}) {
        // Borders of 30 and 30 pixels at a pixel size of 1 in an area 45 wide bring the pixel size
        // down to 0.75. An axis without borders is skipped, as it would divide by zero.
        if (low[axis] + high[axis] > 0) pixelSize = std::min(pixelSize, area.Size()[axis] / (low[axis] + high[axis]));
    }
    const Vec2 cuts[] = {area.min, area.min + low * pixelSize, area.max - high * pixelSize, area.max};
    const Vec2 uvs[] = {{0, 0}, low / sprite.size, 1.f - high / sprite.size, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            // A side without a border, or a middle squeezed out by the borders, gives a slice with
            // no extent.
            if (slice.Width() <= 0 || slice.Height() <= 0) continue;
            mesh.AddQuad(slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
        }
    }
    mesh.spriteSize = sprite.size * pixelSize;
}

void AddTiles(Mesh& mesh, const Sprite& sprite, const Rect& area, float pixelSize, Color color) {
    // Small tiles grow rather than pass the limit: at 4 units in an area 1000 wide they become
    // 7.8125, which makes 128. As the area is not empty, the tile is never zero either, and the
    // division below holds.
    const Vec2 tile = glm::max(sprite.size * pixelSize, area.Size() / kMostTilesAcross);
    const Vec2 count = area.Size() / tile;
    for (int y = 0; y < CeilToInt(count.y); ++y) {
        for (int x = 0; x < CeilToInt(count.x); ++x) {
            // The last tile of a row or column is cut, not squeezed: with a count of 2.5, index 2
            // shows 0.5 of the tile and the same share of the picture.
            const Vec2 index(x, y), shown = glm::min(count - index, 1.f);
            mesh.AddQuad({area.min + index * tile, area.min + (index + shown) * tile}, {{0, 0}, shown}, color);
        }
    }
    mesh.spriteSize = tile;
}

}  // namespace

// A null sprite always comes out as `Simple`, which lets the other cases of `BuildSpriteMesh`
// dereference it.
SpriteFit EffectiveFit(SpriteFit fit, const Sprite* sprite) {
    return !sprite || (fit == SpriteFit::Sliced && sprite->border == Vec4(0)) ? SpriteFit::Simple : fit;
}

void BuildSpriteMesh(Mesh& mesh, const Sprite* sprite, SpriteFit fit, const Rect& area, float pixelSize, Color color) {
    mesh.spriteSize = area.Size();
    if (area.Width() <= 0 || area.Height() <= 0) return mesh.Clear();
    switch (EffectiveFit(fit, sprite)) {
        case SpriteFit::Simple:
            return mesh.SetQuad(area, Mesh::kWholeSprite, color);
        case SpriteFit::Sliced:
            mesh.Clear();
            return AddSlices(mesh, *sprite, area, pixelSize, color);
        case SpriteFit::Tiled:
            mesh.Clear();
            return AddTiles(mesh, *sprite, area, pixelSize, color);
    }
}

}  // namespace nuvora
