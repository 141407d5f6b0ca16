#pragma once

#include <optional>
#include <string>

#include "foundation/core/singleton.h"
#include "services/startup/game_config.h"

namespace nuvora {

/// What `SdkHelper` remembers for the life of the process. Nobody else uses it.
struct SdkState final : Singleton<SdkState> {
    std::optional<GameConfig> gameConfig;
    bool buglyStarted = false;
    bool loggerStarted = false;
    bool adjustStarted = false;
    bool maxInitTriggered = false;

    bool isLogin = false;
    /// The last login reply as it came, so that a late attribution can apply its overrides.
    std::string loginContent;
    std::string campaignConfig;
};

}  // namespace nuvora
