#pragma once

#include <map>
#include <optional>
#include <string>

namespace nuvora::art {

/// Five shades of one hue as "#rrggbb", from highlight to outline.
struct Ramp {
    std::string pale, light, base, dark, ink;

    /// The shade of that name, if it is one.
    std::optional<std::string> Shade(const std::string& name) const;
};

/// The named colour ramps that all drawings share. Names ignore case, so that one loop variable serves key and colour.
class Palette {
public:
    void Add(const std::string& name, const std::string& shades);

    /// The ramp of a palette name, or one derived from "#rrggbb".
    std::optional<Ramp> Find(const std::string& name) const;

private:
    std::map<std::string, Ramp> _ramps;
};

}  // namespace nuvora::art
