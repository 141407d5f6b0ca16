/// One font file: which characters it has, how they are spaced and what they look like. All lengths are in ems.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/distance_field.h"

struct hb_font_t;

namespace nuvora {

class FontFace final {
public:
    /// Fits a face to the game, or a fall-back to the face it stands in for.
    struct Adjustment {
        Vec2 scale{1, 1};
        float embolden = 0;
        /// Widens blanks, which outlines would otherwise close.
        float wordSpacing = 0;
        /// Its zero has a dot, which reads as an eight when small and is left out.
        bool dottedZero = false;
    };

    struct Glyph {
        std::uint32_t id = 0;
        /// Index of the character it stands for.
        std::size_t character = 0;
        float advance = 0;
        Vec2 offset{0, 0};
    };

    FontFace(const std::filesystem::path& file, Adjustment adjustment);

    bool HasCharacter(char32_t character) const;
    /// Kerned glyphs for a run of characters. Ligatures are off, so that a caret can stand between any two letters.
    std::vector<Glyph> Shape(std::u32string_view run) const;
    /// The glyph's contours as straight pieces, y up from the baseline.
    std::vector<OutlineSegment> Outline(std::uint32_t glyph) const;
    float Embolden() const { return _adjustment.embolden; }

private:
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
    Adjustment _adjustment;
    Vec2 _emsPerUnit;
};

}  // namespace nuvora
