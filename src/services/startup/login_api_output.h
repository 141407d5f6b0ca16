#pragma once

#include <optional>

#include "foundation/config/remote_config.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {

/// The user service's reply to a login.
struct LoginAPIOutput {
    std::optional<RemoteConfig> remote_config;
    std::optional<UserInfo> user;
    NV_RECORD(LoginAPIOutput, remote_config, user)
};

}  // namespace nuvora
