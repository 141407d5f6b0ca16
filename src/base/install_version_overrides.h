/// Lets the built-in configuration differ by the version that the player first installed. In any object,
///
///     "__install_version__[1.2.0,1.5.0)": {"use_v3": true}
///
/// replaces members of that object for players who joined within the interval.
#pragma once

#include <array>
#include <compare>
#include <string_view>

#include "base/json.h"

namespace nuvora {

inline constexpr std::string_view InstallVersionHead = "__install_version__";

/// Two to four numbers. A missing one is lower than any other, so 1.2 comes before 1.2.0.
class Version final {
public:
    /// Throws `std::invalid_argument`.
    explicit Version(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    std::array<int, 4> _numbers{-1, -1, -1, -1};
};

/// Applies and removes the override keys of the object and of the objects in it. Throws for a malformed one.
void JsonEnumerator(const Version& curVersion, Json& object);

}  // namespace nuvora
