/*
 * Turns the text of a size option into a width and height, or throws.
 */
#include "app/size_option.h"

#include <fmt/core.h>
#include <stdexcept>

#include "base/strings.h"

namespace nuvora {

Vec2 ParseSizeOption(std::string_view text) {
    constexpr int kMinSide = 90;
    constexpr int kMaxSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and so fails the minimum below.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    // The count matters: "540" alone has the same front and back and would pass as 540x540, and
    // "540x1x960" as 540x960.
    if (sides.size() != 2 || std::min(width, height) < kMinSide || std::max(width, height) > kMaxSide) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size such as 540x960.", text));
    }
    return Vec2(width, height);
}

}  // namespace nuvora
