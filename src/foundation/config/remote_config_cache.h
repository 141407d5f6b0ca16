/// Holds the live remote configuration: that of the latest login reply, else the one cached by an earlier run, else
/// the built-in one, else the defaults. Read it at the moment of use, so that a late reply takes effect.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/config/remote_config.h"
#include "foundation/core/singleton.h"

namespace nuvora {

class RemoteConfigCache final : public Singleton<RemoteConfigCache> {
public:
    static constexpr std::string_view LocalRemoteConfigKey = "local_remote_config_key";

    RemoteConfigCache();

    /// The live configuration. References into it stay valid, with their old values, when another is adopted.
    static const RemoteConfig& Live() { return Instance()._adopted.back(); }

    /// Adopts and caches the configuration of a login reply, if it has one.
    void ReloadConfig(const std::optional<RemoteConfig>& remoteConfig);
    /// Goes back to the built-in configuration, as on a first launch or after an update.
    void LoadConfigFromResources();

    static void SaveConfig(const RemoteConfig& remoteConfig);
    static std::optional<RemoteConfig> GetConfigFromLocal();
    static std::optional<RemoteConfig> GetConfigFromResources();
    /// The text with its install-version overrides applied, or unchanged if any of them is malformed.
    static std::string CheckInstallVersion(std::string_view json);

private:
    /// Every configuration of this run, the live one last. There are only ever a few.
    std::list<RemoteConfig> _adopted;
};

}  // namespace nuvora
