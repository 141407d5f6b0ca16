/*
 * Builds a style by folding the parsed lines in order, each starting from the result so far.
 */
#include "engine/text/text_style.h"

#include "base/outline.h"

namespace nuvora {

Asset<TextStyle> TextStyle::Load(const AssetSource& source) {
    auto style = std::make_shared<TextStyle>();
    for (const Outline& line : Outline::Parse(source.Bytes(), source.entry)) *style = line.As(*style);
    return style;
}

}  // namespace nuvora
