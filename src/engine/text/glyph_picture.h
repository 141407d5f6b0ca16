/// The distance field of a glyph, on the graphics card.
#pragma once

#include <cstdint>

#include "engine/render/texture_pages.h"

namespace nuvora {

class FontFace;

struct GlyphPicture {
    TextureRegion region;
    /// In ems from the pen.
    Rect area;

    /// Made on first need, so only while drawing. A blank glyph has no page.
    static const GlyphPicture& Of(const FontFace& face, std::uint32_t glyph);
};

}  // namespace nuvora
