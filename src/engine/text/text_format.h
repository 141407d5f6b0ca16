/// How a text is set in its rectangle.
#pragma once

#include "base/reflect.h"

namespace nuvora {

/// `Display` is the game's rounded type; `Plain` and `Mono` are for tools.
enum class FontFamily { Display, Plain, Mono };
NV_ENUM(FontFamily, Display, Plain, Mono)

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
NV_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

struct TextFormat {
    float fontSize = 0;
    /// The text shrinks down to this size to fit.
    float minFontSize = 0;
    /// Added to the distance between lines, in hundredths of the font size.
    float lineSpacing = 0;
    TextAlign align = TextAlign::Center;
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace nuvora
