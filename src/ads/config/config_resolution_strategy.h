/// The rules that turn configuration files into unit lists: the country's lanes are laid over the default file's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/config/resolved_config.h"

namespace nuvora::Plexora::Adaptive {

class ConfigResolutionStrategy final {
public:
    using Payload = std::optional<ParsedRemoteConfig>;

    static constexpr std::string_view NoCountry = "none";

    static std::string NormalizeRequestedCountry(std::string_view countryCode);
    static bool ShouldFetchCountry(std::string_view requestedCountry) { return requestedCountry != NoCountry; }

    /// None unless the text is a JSON object.
    static Payload ParsePayload(std::string_view plainJson, const std::string& keyId);
    static std::optional<ResolvedConfig> BuildResolvedConfig(const std::string& requestedCountry,
                                                             const std::string& productId, const Payload& payload,
                                                             ConfigSource source, const std::string& keyIdOverride);
    /// None without the default file, or when no unit is left.
    static std::optional<ResolvedConfig> MergeRemoteConfig(const std::string& requestedCountry,
                                                           const std::string& productId, const Payload& defaultPayload,
                                                           const Payload& countryPayload);
    static bool HasManagedUnits(const ResolvedConfig& resolved);
    /// The text that is cached; `ParsePayload` reads it back.
    static std::string SerializeResolvedConfig(const ResolvedConfig& resolved);
};

}  // namespace nuvora::Plexora::Adaptive
