/*
 * Turns text into colours, builds and inverts maps of the plane, and does integer conversions and
 * sums that stop at the ends of their type. The functions share no mutable state. Bad input shows
 * in the result: an unreadable colour is empty, and a map that cannot be inverted gives all zeros.
 */
#include "base/math.h"

#include <charconv>
#include <limits>
#include <utility>

namespace nuvora {
namespace {

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"cyan", 0x00FFFF},  {"grey", 0x808080},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Five digits get width 2 and then fail the length check, as do none.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Stopping short of the full width means a character that is no hex digit.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Both widths reach 1: "F" gives 15/15, "FF" 255/255.
        channels[i] = value / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Rgb(rgb);
    }
    return std::nullopt;
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 right = Direction(degrees);
    // The second axis is the first turned a quarter left, so 90 degrees with scale (2, 3) gives
    // about (0, 2) and (-3, 0).
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Also rejects subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes first: scale 2 with origin (6, 0) gives origin (-3, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping precedes the cast, which is undefined for values beyond int.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SumToInt(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int>;
    int64_t sum = 0;
    // A sum overflows only when both signs agree, so b alone tells the direction.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? Limits::max() : Limits::min();
    return static_cast<int>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative overflows upwards: 0 minus the lowest int64 gives the highest.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace nuvora
