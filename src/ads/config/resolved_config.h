/// Ad units with their price floors, as one file gives them and as the engine finally uses them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora::Plexora::Adaptive {

/// The highest price floor that an ad unit may name, per thousand impressions: far above what any ad is worth, and
/// small enough to be written as a decimal in the cache.
inline constexpr double kHighestFloor = 100000;

struct AdUnitConfig {
    std::string AdUnitId;
    /// 0 or less marks a default unit.
    double Floor = 0;
    /// A floor from outside below 0 is 0, which means the same; one above the highest is held at it.
    static constexpr FieldRange kFloorRange{"Floor", 0, kHighestFloor, OutOfRange::Clamp};

    bool operator==(const AdUnitConfig&) const = default;
};

/// The units by ascending floor, without blank ids; of a repeated id the first counts.
std::vector<AdUnitConfig> BuildLadder(const std::vector<AdUnitConfig>& units);

enum class ConfigSource { CountryOverride = 1, Default, Cache, LocalFallback };
NV_ENUM(ConfigSource, CountryOverride, Default, Cache, LocalFallback)

/// One file. A lane that it does not name is absent, which is not the same as empty.
struct ParsedRemoteConfig {
    std::string PayloadCountryCode;
    std::string KeyId;
    std::optional<std::vector<AdUnitConfig>> Rewarded;
    std::optional<std::vector<AdUnitConfig>> Interstitial;
    std::optional<std::vector<AdUnitConfig>> Banner;
};

struct ResolvedConfig {
    /// The country asked for.
    std::string CountryCode;
    std::string ProductId;
    /// The country that the file says it was made for.
    std::string PayloadCountryCode;
    /// That of the envelope, or "plain", "cache" or "local".
    std::string KeyId;
    ConfigSource Source = ConfigSource::LocalFallback;
    std::vector<AdUnitConfig> Rewarded;
    std::vector<AdUnitConfig> Interstitial;
    std::vector<AdUnitConfig> Banner;
};

}  // namespace nuvora::Plexora::Adaptive
