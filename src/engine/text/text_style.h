/// The finish of a label: gradient, outline, lip and shadow. Lengths are in ems, so a style suits every size.
#pragma once

#include <string_view>

#include "base/math.h"
#include "base/reflect.h"
#include "engine/assets/asset.h"

namespace nuvora {

struct TextStyle {
    static constexpr std::string_view kFolder = "Styles", kExtension = ".style";

    /// The face's gradient; the label's colour is multiplied with it.
    Color top;
    Color bottom;
    /// Thickens the letters, or thins them when negative.
    float weight = 0;
    /// Hundredths of an em added between letters, on top of the label's own.
    float letterSpacing = 0;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How much farther the outline reaches below the letters.
    float lip = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0};
    float shadowSoftness = 0;

    static Asset<TextStyle> Load(const AssetSource& source);

    NV_RECORD(TextStyle, top, bottom, weight, letterSpacing, outline, outlineColor, lip, shadowColor, shadowOffset,
              shadowSoftness)
};

}  // namespace nuvora
