#pragma once

#include <optional>

namespace nuvora {

/// Whether it is worth trying a request at all.
class Network final {
public:
    /// True when the machine has a connection, or the game's servers are on the machine itself.
    static bool IsReachable();
    /// Fixes the answer; while it is false every request fails. Nothing gives the host its say back.
    static void OverrideReachable(std::optional<bool> reachable);
    static bool IsSwitchedOff();
};

}  // namespace nuvora
