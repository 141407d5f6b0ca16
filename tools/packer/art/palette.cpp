/*
 * Stores named ramps of five shades and derives a ramp from a single hex colour when no name
 * matches. Palette::Find tries the names first, and Ramp::Shade then picks one shade of the
 * result.
 */
#include "packer/art/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/strings.h"
#include "common/variables.h"

namespace nuvora::art {
namespace {

/// Bends each channel by `gamma` before scaling it: shades grow more saturated as they darken, and never go muddy.
std::string Bend(const std::string& colour, double gamma, double gain, double lift) {
    std::string result = "#";
    // Starts behind the '#' and takes two digits at a time.
    for (size_t digit = 1; digit < colour.size(); digit += 2) {
        const double channel = std::stoi(colour.substr(digit, 2), nullptr, 16) / 255.0;
        // In every call below, lift + gain is at most 1, so a channel stays within 255 and two
        // digits. For the dark shade, 80 hex is about 0.502, and 255 * 0.82 * 0.502^1.4 rounds to
        // 80, written as 50.
        result += fmt::format("{:02x}", std::lround(255 * (lift + gain * std::pow(channel, gamma))));
    }
    return result;
}

bool IsHexColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

}  // namespace

std::optional<std::string> Ramp::Shade(const std::string& name) const {
    // No shade name means the base colour.
    if (name.empty()) return base;
    if (name == "pale") return pale;
    if (name == "light") return light;
    if (name == "dark") return dark;
    if (name == "ink") return ink;
    return std::nullopt;
}

void Palette::Add(const std::string& name, const std::string& shades) {
    const auto s = Words(shades);
    if (s.size() != 5 || !std::ranges::all_of(s, IsHexColour)) throw std::runtime_error("a ramp has five #rrggbb");
    // The shades are listed in the order of Ramp's fields, pale to ink. Adding a name again
    // replaces its ramp.
    _ramps[ToLower(name)] = {s[0], s[1], s[2], s[3], s[4]};
}

std::optional<Ramp> Palette::Find(const std::string& name) const {
    if (const auto found = _ramps.find(ToLower(name)); found != _ramps.end()) return found->second;
    if (!IsHexColour(name)) return std::nullopt;
    return Ramp{Bend(name, 0.7, 0.4, 0.6), Bend(name, 0.75, 0.8, 0.2), name, Bend(name, 1.4, 0.82, 0),
                Bend(name, 1.7, 0.48, 0)};
}

}  // namespace nuvora::art
