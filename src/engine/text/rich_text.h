/// Reads a label's markup: <color=#RRGGBB>, <b>, their closing tags (which may be left out), <sprite=N>, and the two
/// characters backslash and n as a line break. Anything else is shown as it is written.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace nuvora {

struct StyledCharacter {
    static constexpr char32_t kSpriteCode = U'\uFFFC';

    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
    /// The number of the inline picture that stands here, or -1.
    int sprite = -1;
};

std::vector<StyledCharacter> ParseRichText(std::string_view markup);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace nuvora
