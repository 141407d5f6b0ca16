/// A text turned into glyphs, in ems, ready to be broken into lines of any width.
#pragma once

#include <span>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace nuvora {

struct ShapedGlyph {
    StyledCharacter source;
    /// Null for what leaves no ink from a font: blanks, line breaks and inline pictures.
    const FontFace* face = nullptr;
    FontFace::Glyph glyph;
};

class ShapedText final {
public:
    /// The side of the square that an inline picture fills.
    static constexpr float kSpriteSize = 1.15f;

    /// The glyphs from `begin` up to `end`. The blanks that close a line belong to it, but not to its width.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// It had to end in the middle of a word.
        bool splitsWord = false;
    };

    ShapedText() = default;
    ShapedText(std::span<const StyledCharacter> characters, const Font& font, float letterSpacing);

    const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }
    std::size_t CharacterCount() const { return _characterCount; }
    /// At least one line. Lines end at line breaks, after blanks and hyphens, and between Chinese characters.
    std::vector<Line> BreakLines(float maxWidth) const;

private:
    void AddRun(std::span<const StyledCharacter> run, const FontFace* face);
    Line NextLine(std::size_t begin, float maxWidth) const;

    std::vector<ShapedGlyph> _glyphs;
    std::size_t _characterCount = 0;
};

}  // namespace nuvora
