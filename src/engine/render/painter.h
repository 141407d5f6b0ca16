/// What a drawable draws with. It takes shapes in the drawable's own space, drops those that cannot be seen and batches
/// the rest.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace nuvora {

class Material;
struct GlyphPicture;
struct Sprite;
struct TextureRegion;

class Painter final {
public:
    /// How a glyph's distance field is inked, in ems.
    struct Ink {
        Color top;
        Color bottom;
        /// Moves the edge outward.
        float dilate = 0;
        float softness = 0;
    };

    /// Appends to `list`, whose screen size and view must be set.
    explicit Painter(DrawList& list);

    /// Starts a drawable: its space, the alpha of its groups and its material (or null). Blending is back to normal.
    void Begin(const Affine& toWorld, float alpha, const Material* material);
    /// For a drawable whose pieces have spaces of their own, such as particles and bones.
    void SetTransform(const Affine& toWorld);
    void SetMaterial(const Material* material) { _material = material; }
    float Alpha() const { return _alpha; }
    /// Screen pixels to a unit of the drawable's space, along each of its axes.
    Vec2 PixelScale() const { return _pixelScale; }
    /// Adds light instead of covering.
    void SetAdditive(bool additive) { _additive = additive; }
    /// Whether any of this local rectangle is on screen and unclipped.
    bool CanSee(const Rect& area) const;

    /// A null sprite is plain colour.
    void DrawSprite(const Sprite* sprite, const Rect& area, Color color);
    void DrawMesh(const Sprite* sprite, const Mesh& mesh);
    void DrawGlyph(const GlyphPicture& glyph, Vec2 pen, float fontSize, const Ink& ink);

    /// Clips to a rectangle of the world until `PopClip`.
    void PushClip(const Rect& worldArea);
    void PopClip();
    /// What is drawn between these two calls does not show, but limits all drawing until `PopMask`.
    void BeginMaskShape(float alphaCutoff);
    void EndMaskShape();
    void PopMask();

    /// Ends the list. Each batch joins an earlier one of the same state if nothing drawn between them overlaps it, so
    /// that the driver, to which every change of state is dear, meets fewer of them; and the backdrop leaves out the
    /// bands along the top and bottom of the screen that opaque bars cover. The picture stays the same.
    void Finish();

private:
    /// What drawing a mesh asks of all its vertices.
    struct Survey {
        Rect bounds;
        /// Some vertex `Shows`.
        bool shows = false;
        /// Every vertex is wholly opaque; left to be asked when it is dear to know.
        std::optional<bool> opaque;
    };

    void DrawSurveyed(const Sprite* sprite, const Mesh& mesh, const Survey& survey);
    /// Whether a vertex of this colour is not too faint to see, or a mask's shape is being drawn.
    bool Shows(Color color) const;
    DrawState StateFor(Surface surface, const TextureRegion* region) const;
    void DescribeSprite(DrawState& state, const Sprite* sprite, const Rect& uv, Vec2 size) const;
    const TextureRegion* RegionOf(const Sprite& sprite, Vec2 size) const;
    bool IsOpaque(const Sprite* sprite, const Mesh& mesh, std::optional<bool> opaqueVertices) const;
    /// Whether each pixel's centre meets a texel's centre: the picture is shown at its own size, upright, with its
    /// corners on whole pixels.
    bool FallsOnTexels(const Mesh& mesh, const TextureRegion& region) const;
    /// Whether the mesh is a quad over the whole screen, unmasked.
    bool IsBackdrop(const Mesh& mesh) const;
    /// Clips what is drawn before an opaque bar across the screen at its top or bottom short of the bar, which hides
    /// it.
    void UncoverBackdrop();
    void Append(const DrawState& state, const Mesh& mesh, const Rect& uv, Vec2 edge);
    /// The same for a fan of four corners, the quad of a sprite or letter.
    void AppendQuad(const DrawState& state, std::span<const Vertex, 4> corners, const Rect& uv, Vec2 edge);
    std::array<std::uint8_t, 4> Premultiplied(Color color);

    DrawList& _list;
    Affine _worldToScreen;
    Affine _toWorld;
    Affine _toScreen;
    /// Screen pixels to a local unit, along each axis.
    Vec2 _pixelScale{1};
    float _alpha = 1;
    bool _additive = false;
    const Material* _material = nullptr;
    std::vector<Rect> _clips;
    /// The batches of each open mask's shape, to undo it with.
    std::vector<std::vector<DrawList::Batch>> _masks;
    std::optional<float> _maskCutoff;
    std::size_t _maskStart = 0;
    Mesh _quad{.oneLayer = true};
    /// The last colours premultiplied, and what they came to at the alpha and blending of then: the letters of a line
    /// take turns at two, and sprites mostly share one.
    struct Premultiplication {
        bool known = false;
        bool additive = false;
        Color color;
        float alpha = 1;
        std::array<std::uint8_t, 4> bytes{};
    };
    std::array<Premultiplication, 2> _premultiplied;
    std::size_t _nextPremultiplied = 0;
};

}  // namespace nuvora
