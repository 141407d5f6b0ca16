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

    /// Says that no reply is to be expected, so that the frames of a stepped clock don't wait for one.
    static void SetStalled(bool stalled);
    static bool IsStalled();
};

}  // namespace nuvora
