/*
 * Shapes styled characters into one list of glyphs and cuts that list into lines. The constructor
 * splits the text into runs that share a font face, and each run is shaped as a whole and
 * appended. Line breaking works on the finished glyphs and changes nothing, so one shaped text can
 * be broken again for other widths.
 */
#include "engine/text/shaped_text.h"

#include <string>

namespace nuvora {
namespace {

constexpr float kTabWidth = 1;

bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u200B' || code == U'\u3000'; }
bool IsIdeograph(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }
bool IsOneOf(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
    // French sets a blank before some marks, which must not start a line all the same.
    if (IsBlank(after) || IsOneOf(after, U"!?:;,.)»，。！？、：；）》」』”…") || IsOneOf(before, U"(«（《「『“"))
        return false;
    // A hyphen before a digit stays with it, so "-5" is whole while "well-known" may break after
    // the hyphen.
    if (before == U'-') return after > U'9';
    return IsBlank(before) || IsIdeograph(before) || IsIdeograph(after);
}

const FontFace* FaceOf(const StyledCharacter& character, const Font& font) {
    return character.sprite >= 0 || character.code < U' ' ? nullptr : font.FaceFor(character.code);
}

float AdvanceWithoutFace(const StyledCharacter& character) {
    if (character.sprite >= 0) return ShapedText::kSpriteSize;
    return character.code == U'\t' ? kTabWidth : 0;
}

}  // namespace

ShapedText::ShapedText(std::span<const StyledCharacter> characters, const Font& font, float letterSpacing) {
    while (!characters.empty()) {
        const FontFace* face = FaceOf(characters[0], font);
        // Without a face the run stays one character long, since `AddRun` then makes a single
        // glyph from `run[0]`.
        std::size_t length = 1;
        while (face && length < characters.size() && FaceOf(characters[length], font) == face) ++length;
        AddRun(characters.first(length), face);
        characters = characters.subspan(length);
    }
    // Blanks have lost their face in `AddRun` by now, so they keep the plain advance.
    for (ShapedGlyph& shaped : _glyphs) shaped.glyph.advance += shaped.face ? letterSpacing : 0;
}

void ShapedText::AddRun(std::span<const StyledCharacter> run, const FontFace* face) {
    std::u32string codes;
    for (const StyledCharacter& character : run) codes += character.code;
    for (FontFace::Glyph glyph :
         face ? face->Shape(codes) : std::vector{FontFace::Glyph{0, 0, AdvanceWithoutFace(run[0])}}) {
        const StyledCharacter& source = run[glyph.character];
        // Shaping counts from the start of the run; this makes it an index into the whole text,
        // which carets rely on.
        glyph.character += _characterCount;
        _glyphs.push_back({source, IsBlank(source.code) ? nullptr : face, glyph});
    }
    _characterCount += run.size();
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const {
    std::vector<Line> lines{NextLine(0, maxWidth)};
    while (lines.back().end < _glyphs.size()) lines.push_back(NextLine(lines.back().end, maxWidth));
    if (!_glyphs.empty() && _glyphs.back().source.code == U'\n') lines.push_back({_glyphs.size(), _glyphs.size()});
    return lines;
}

ShapedText::Line ShapedText::NextLine(std::size_t begin, float maxWidth) const {
    std::optional<Line> atLastBreak;
    float pen = 0, width = 0;
    for (std::size_t i = begin; i < _glyphs.size(); ++i) {
        const char32_t code = _glyphs[i].source.code;
        if (code == U'\n') return {begin, i + 1, width};
        // A width above zero means an earlier glyph of this line had ink, so `i - 1` is in the
        // line and leading blanks offer no break.
        if (width > 0 && MayBreakBetween(_glyphs[i - 1].source.code, code)) atLastBreak = Line{begin, i, width};
        pen += _glyphs[i].glyph.advance;
        if (IsBlank(code)) continue;
        if (pen > maxWidth && i > begin) return atLastBreak.value_or(Line{begin, i, width, true});
        width = pen;
    }
    return {begin, _glyphs.size(), width};
}

}  // namespace nuvora
