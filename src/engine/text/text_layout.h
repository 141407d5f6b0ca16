/// Sets shaped text in a rectangle: picks the size, breaks and aligns the lines, and knows where a caret stands.
#pragma once

#include <vector>

#include "engine/text/shaped_text.h"
#include "engine/text/text_format.h"

namespace nuvora {

class TextLayout final {
public:
    /// From the baseline to the middle of a line, in ems. Lines are centred on their capitals, as labels want.
    static constexpr float kMiddleHeight = 0.355f;

    struct PlacedGlyph {
        ShapedGlyph shaped;
        /// On the baseline.
        Vec2 pen;
    };

    TextLayout() = default;
    /// A side of `area` that has no length sets no limit.
    TextLayout(const ShapedText& text, const TextFormat& format, const Rect& area);

    /// The room that the text takes at its full size, wrapped to `width` if that is above zero.
    static Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return int(_lines.size()); }
    const Rect& Bounds() const { return _bounds; }
    /// Even at its smallest size the text does not fit.
    bool Overflows() const { return _overflows; }

    /// The caret before a character (or after the last), as a rectangle without width.
    Rect Caret(std::size_t character) const;
    /// The caret position nearest to a point.
    std::size_t CaretAt(Vec2 point) const;

private:
    struct CaretStop {
        std::size_t character;
        float x;
    };
    struct PlacedLine {
        float middle;
        std::vector<CaretStop> stops;
    };

    void Place(const ShapedText& text, const ShapedText::Line& line, Vec2 start, bool last);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<PlacedLine> _lines;
    Rect _bounds;
    float _fontSize = 0;
    bool _overflows = false;
};

}  // namespace nuvora
