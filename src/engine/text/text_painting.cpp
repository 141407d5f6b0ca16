/*
 * Paints a laid-out text in layers: shadow, lip and outline first, then inline pictures, then the
 * letter faces. Each layer goes over all glyphs before the next begins, so the backing of one
 * letter cannot cover the face of its neighbour. Shifts are in ems and grow with the font size.
 */
#include "engine/text/text_painting.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/text/glyph_picture.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace nuvora {
namespace {

constexpr float kBoldWeight = 0.022f;

void PaintGlyph(Painter& painter, const TextLayout::PlacedGlyph& placed, float fontSize, Vec2 shift, Painter::Ink ink) {
    const ShapedGlyph& shaped = placed.shaped;
    // Inline pictures have no face and are left to `PaintInlineSprites`. Testing sight first also
    // spares making the picture of a glyph that is out of view.
    if (!shaped.face || !painter.CanSee(Rect::Around(placed.pen, Vec2(3 * fontSize)))) return;
    // Bold only thickens the ink; shaping does not look at it, so advances and line breaks stay
    // the same.
    ink.dilate += shaped.face->Embolden() + (shaped.source.bold ? kBoldWeight : 0);
    painter.DrawGlyph(GlyphPicture::Of(*shaped.face, shaped.glyph.id), placed.pen + shift * fontSize, fontSize, ink);
}

void PaintBacking(Painter& painter, const TextLayout& layout, const TextStyle& style, float alpha) {
    // The backing lies under the faces, so it fades sooner than they do or it would show through them.
    const Color fade = Color::White().WithAlpha(alpha * alpha * painter.Alpha());
    const auto paint = [&](Color color, Vec2 shift, float softness) {
        const Painter::Ink ink{color * fade, color * fade, style.weight + style.outline, softness};
        for (const auto& placed : layout.Glyphs()) PaintGlyph(painter, placed, layout.FontSize(), shift, ink);
    };
    if (style.shadowColor.a > 0) paint(style.shadowColor, style.shadowOffset, style.shadowSoftness);
    if (style.lip > 0) paint(style.outlineColor, {0, -style.lip}, 0);
    if (style.outline > 0) paint(style.outlineColor, {0, 0}, 0);
}

void PaintFaces(Painter& painter, const TextLayout& layout, const TextStyle& style, Color color) {
    for (const auto& placed : layout.Glyphs()) {
        const std::optional<Color>& tagged = placed.shaped.source.color;
        // A tag's colour replaces the label's but fades with it: an opaque tag in a label of alpha
        // 0.5 is drawn at 0.5.
        const Color own = tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
        PaintGlyph(painter, placed, layout.FontSize(), {0, 0}, {own * style.top, own * style.bottom, style.weight});
    }
}

void PaintInlineSprites(Painter& painter, const TextLayout& layout, float alpha) {
    const float side = ShapedText::kSpriteSize * layout.FontSize();
    for (const auto& [shaped, pen] : layout.Glyphs()) {
        if (shaped.source.sprite < 0) continue;
        const Asset<Sprite> sprite = Assets::Find<Sprite>(fmt::format("Text/Sprite_{}", shaped.source.sprite));
        // The gap stays, since shaping has already given the picture its advance.
        if (!sprite) continue;
        const Vec2 centre = pen + Vec2(side / 2, TextLayout::kMiddleHeight * layout.FontSize());
        // The longer side fills the square: at font size 20 the side is 23, so a 40 by 20 picture
        // becomes 23 by 11.5.
        const Vec2 size = sprite->size * (side / std::max(sprite->size.x, sprite->size.y));
        painter.DrawSprite(sprite.get(), Rect::Around(centre, size), Color::White().WithAlpha(alpha));
    }
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, Color color,
               const Material* material) {
    // The margin of one font size is for ink outside the bounds, such as shadows and outlines.
    if (!painter.CanSee({layout.Bounds().min - layout.FontSize(), layout.Bounds().max + layout.FontSize()})) return;
    painter.SetMaterial(nullptr);
    PaintBacking(painter, layout, style, color.a);
    PaintInlineSprites(painter, layout, color.a);
    // The label's material applies to the faces alone, and is still set on return.
    painter.SetMaterial(material);
    PaintFaces(painter, layout, style, color);
}

}  // namespace nuvora
