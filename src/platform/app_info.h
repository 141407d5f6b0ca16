#pragma once

#include <string>

namespace nuvora {

/// Who this program is. The texts come from the settings below "app".
class AppInfo final {
public:
    static std::string ProductName();
    /// The bundle identifier that servers and stores know the game by.
    static std::string Identifier();
    static std::string Version();
    /// Whether outside services should run in their debug and sandbox modes.
    static bool IsDebugBuild();
};

}  // namespace nuvora
