/*
 * Finds the font size for shaped text, breaks it at that size and places lines and glyphs in the
 * rectangle. Measures are taken in ems, so a limit is divided by the size being tried, and
 * multiplied by the chosen size only when placed. Y points up: lines are laid from the top of the
 * block downwards. Each line also records caret stops, which the two caret queries search.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace nuvora {
namespace {

using Lines = std::vector<ShapedText::Line>;

constexpr float kLineHeight = 1.2f;
/// The empty part of the first and last line, which may stick out of the rectangle.
constexpr float kLineMargins = 0.3f;
/// Lets a text fit a rectangle that was sized from its own measure, whatever the rounding.
constexpr float kTolerance = 1.001f;
constexpr int kShrinkSteps = 7;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

float LimitInEms(float length, float fontSize) { return length > 0 ? length * kTolerance / fontSize : kNoLimit; }
float LineAdvance(const TextFormat& format) { return kLineHeight + format.lineSpacing / 100; }

Lines Break(const ShapedText& text, const TextFormat& format, float width, float fontSize) {
    return text.BreakLines(format.wrap ? LimitInEms(width, fontSize) : kNoLimit);
}

Vec2 SizeInEms(const Lines& lines, const TextFormat& format) {
    // Needs at least one line, which `BreakLines` gives even for empty text. Three lines with a
    // spacing of 10 are 1.2 + 2 * 1.3 = 3.8 ems high.
    return {std::ranges::max(lines, {}, &ShapedText::Line::width).width,
            kLineHeight + float(lines.size() - 1) * LineAdvance(format)};
}

bool Fits(const Lines& lines, const TextFormat& format, Vec2 room, float fontSize) {
    const Vec2 size = SizeInEms(lines, format);
    // Two lines without extra spacing measure 2.4 ems but need only 2.1, so at size 20 a height of
    // 42 is enough.
    return size.x <= LimitInEms(room.x, fontSize) && size.y - kLineMargins <= LimitInEms(room.y, fontSize);
}

/// The largest size at which the text fits with every word whole.
float FittingSize(const ShapedText& text, const TextFormat& format, Vec2 room) {
    const auto fits = [&](float fontSize) {
        const Lines lines = Break(text, format, room.x, fontSize);
        return Fits(lines, format, room, fontSize) && std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
    };
    // `large` is a size that failed, `small` one that fitted or the untried minimum. From 19.2 to
    // 48, seven halvings leave a gap of 0.225.
    float small = format.minFontSize, large = format.fontSize;
    if (small >= large || fits(large)) return large;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

/// 0 is left or bottom, 1 right or top.
Vec2 Anchor(TextAlign align) {
    // Relies on the order of `TextAlign`, three to a row from the top: `Right` is 5, so column 2
    // and row 1 give {1, 0.5}.
    const int column = int(align) % 3, row = int(align) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, const Rect& area)
    : _fontSize(FittingSize(text, format, area.Size())) {
    const Lines lines = Break(text, format, area.Width(), _fontSize);
    const Vec2 size = SizeInEms(lines, format) * _fontSize, anchor = Anchor(format.align);
    _bounds = {area.At(anchor) - size * anchor, area.At(anchor) + size * (1.f - anchor)};
    // Checked again because the minimum size is returned even when nothing fitted.
    _overflows = !Fits(lines, format, area.Size(), _fontSize);

    float middle = _bounds.max.y - kLineHeight / 2 * _fontSize;
    for (const ShapedText::Line& line : lines) {
        Place(text, line, {area.At(anchor).x - line.width * _fontSize * anchor.x, middle}, &line == &lines.back());
        middle -= LineAdvance(format) * _fontSize;
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
    // Empty text still breaks into one line, which would otherwise measure a line's height.
    if (text.Glyphs().empty()) return Vec2(0);
    return SizeInEms(Break(text, format, width, format.fontSize), format) * format.fontSize;
}

void TextLayout::Place(const ShapedText& text, const ShapedText::Line& line, Vec2 start, bool last) {
    PlacedLine& placed = _lines.emplace_back(PlacedLine{start.y, {}});
    Vec2 pen{start.x, start.y - kMiddleHeight * _fontSize};
    for (const ShapedGlyph& shaped : std::span(text.Glyphs()).subspan(line.begin, line.end - line.begin)) {
        // Blanks and line breaks get a stop as well, though they are not kept as glyphs to paint.
        placed.stops.push_back({shaped.glyph.character, pen.x});
        if (shaped.face || shaped.source.sprite >= 0)
            _glyphs.push_back({shaped, pen + shaped.glyph.offset * _fontSize});
        pen.x += shaped.glyph.advance * _fontSize;
    }
    // Only the last line has a stop behind its final glyph; elsewhere that place is the start of
    // the next line.
    if (last) placed.stops.push_back({text.CharacterCount(), pen.x});
}

Rect TextLayout::Caret(std::size_t character) const {
    Vec2 at{0};
    for (const PlacedLine& line : _lines) {
        for (const CaretStop& stop : line.stops) {
            // The last stop not beyond the index wins: with stops at 3 and 5, index 4 stands at 3,
            // and an index past the end takes the closing stop.
            if (stop.character <= character) at = {stop.x, line.middle};
        }
    }
    return Rect::Around(at, {0, kLineHeight * _fontSize});
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
    if (_lines.empty()) return 0;
    const auto line = std::ranges::min_element(_lines, {}, [&](auto& it) { return std::abs(it.middle - point.y); });
    // There is a stop to find on every line: those before the last hold at least one glyph, and
    // the last has its closing stop.
    return std::ranges::min(line->stops, {}, [&](auto& stop) { return std::abs(stop.x - point.x); }).character;
}

}  // namespace nuvora
