/// The distance field of a glyph, on the graphics card.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/texture_pages.h"

namespace nuvora {

class FontFace;

struct GlyphPicture {
    TextureRegion region;
    /// In ems from the pen.
    Rect area;

    /// Made on first need, so only while drawing. A blank glyph has no page.
    static const GlyphPicture& Of(const FontFace& face, std::uint32_t glyph);
    /// Starts making the distance fields of glyphs that are likely to be drawn later, such as the digits of a
    /// countdown, on a thread of their own, so that the frame that first draws one only lays it on its page.
    static void Foresee(const FontFace& face, std::span<const std::uint32_t> glyphs);
};

}  // namespace nuvora
