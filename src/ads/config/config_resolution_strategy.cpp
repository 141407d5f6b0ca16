/*
 * Turns the text of a configuration file into lists of ad units per lane, lays a country's file
 * over the default one, and writes the outcome back in the same JSON shape. `ParsePayload` fills
 * only the lanes that a file names, and `TakeLanes` copies just those into a `ResolvedConfig`, so
 * a later file replaces whole lanes and never mixes units within one. Parsing, copying, the test
 * for units and writing all walk the table `kLanes`. No function here keeps state between calls.
 */
#include "ads/config/config_resolution_strategy.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/config/loose_json.h"
#include "ads/pool/wire_text.h"
#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {
namespace {

using Units = std::vector<AdUnitConfig>;

constexpr int kCachedFloorDecimals = 8;

// Ties a lane's JSON key to the member that holds it in a parsed file, where it may be absent, and
// in the resolved configuration, where it is a plain list. The pointers to members let one loop
// serve every lane.
struct Lane {
    const char* name;
    std::optional<Units> ParsedRemoteConfig::*parsed;
    Units ResolvedConfig::*resolved;
};
// The names are both looked up when a file is parsed and written to the cached text, so a changed
// name makes lanes in an already cached text count as absent. The order here is the order in the
// output.
constexpr Lane kLanes[] = {
    {"rewarded", &ParsedRemoteConfig::Rewarded, &ResolvedConfig::Rewarded},
    {"interstitial", &ParsedRemoteConfig::Interstitial, &ResolvedConfig::Interstitial},
    {"banner", &ParsedRemoteConfig::Banner, &ResolvedConfig::Banner},
};

// Returns a reference to one of its arguments, so the result must be copied or used before either
// of them is gone.
const std::string& FirstNotBlank(const std::string& text, const std::string& fallback) {
    return IsBlank(text) ? fallback : text;
}

/// A floor held to its range, which is reported under the lane and the unit's id when it lies beyond.
double ReadFloor(const Json& given, std::string_view lane, const std::string& id) {
    const json::Tree number = json::Make();
    json::SetReal(*number, ToDouble(given));
    const std::string place = fmt::format("{}/{}", lane, id);
    // A copy, so that the name set for this one unit, such as "rewarded/abc", leaves the shared
    // range untouched.
    FieldRange range = AdUnitConfig::kFloorRange;
    range.field = place;
    double floor = 0;
    json::ReadInRange(*number, floor, range);
    return floor;
}

Units ReadAdUnits(const Json& lane, std::string_view name) {
    Units units;
    json::ForEachMember(lane, [&](const std::string& id, const Json& floor) {
        units.push_back({id, ReadFloor(floor, name, id)});
    });
    // An empty object gives an empty ladder here, and the lane still counts as named.
    return BuildLadder(units);
}

// Takes the units by value, so blank ids are erased from the copy and the source stays whole. It
// neither sorts nor removes repeats; the order is that of the input.
Units CloneUnits(Units units) {
    std::erase_if(units, [](const AdUnitConfig& unit) { return IsBlank(unit.AdUnitId); });
    return units;
}

/// Returns whether the payload named any lane.
bool TakeLanes(const ParsedRemoteConfig& payload, ResolvedConfig& resolved) {
    bool named = false;
    for (const Lane& lane : kLanes) {
        // An absent lane keeps what `resolved` already holds. A lane that is present but empty, as
        // in "banner":{}, replaces it with nothing and still counts as named.
        if (!(payload.*lane.parsed)) continue;
        resolved.*lane.resolved = CloneUnits(*(payload.*lane.parsed));
        named = true;
    }
    return named;
}

// An empty lane is written as "banner":{}, which reads back as named and empty, not as absent.
std::string SerializeLane(const char* name, const Units& units) {
    std::vector<std::string> members;
    for (const auto& [id, floor] : CloneUnits(units))
        members.push_back(fmt::format(R"("{}":{})", EscapeJson(id), DecimalText(floor, kCachedFloorDecimals)));
    return fmt::format(R"("{}":{{{}}})", name, Join(members, ","));
}

}  // namespace

// " us " becomes "US"; a blank code becomes `NoCountry`, for which `ShouldFetchCountry` is false.
std::string ConfigResolutionStrategy::NormalizeRequestedCountry(std::string_view countryCode) {
    return IsBlank(countryCode) ? std::string(NoCountry) : ToUpper(Trim(countryCode));
}

ConfigResolutionStrategy::Payload ConfigResolutionStrategy::ParsePayload(std::string_view plainJson,
                                                                         const std::string& keyId) {
    // `root` holds the tree that `lanes` and `units` point into, so it has to last until the loop
    // is done.
    const json::Tree root = TryParseObject(plainJson);
    if (!root) return std::nullopt;
    ParsedRemoteConfig payload{.PayloadCountryCode = ReadString(*root, "country"), .KeyId = keyId};
    const Json* lanes = json::Member(*root, "ad_units");
    // Stays in scope through the loop below, in which floors are read and those out of range are
    // reported.
    const json::Origin origin(fmt::format("the ad units of \"{}\" ({})", payload.PayloadCountryCode, keyId));
    for (const Lane& lane : kLanes) {
        const Json* units = lanes ? json::Member(*lanes, lane.name) : nullptr;
        // A lane that is missing or is not an object, such as an array, leaves the optional unset,
        // so it later overrides nothing.
        if (units && json::IsObject(*units)) payload.*lane.parsed = ReadAdUnits(*units, lane.name);
    }
    return payload;
}

std::optional<ResolvedConfig> ConfigResolutionStrategy::BuildResolvedConfig(const std::string& requestedCountry,
                                                                            const std::string& productId,
                                                                            const Payload& payload, ConfigSource source,
                                                                            const std::string& keyIdOverride) {
    if (!payload) return std::nullopt;
    // A file that names no country is taken to be for the requested one, and a key id override
    // counts only when it is not blank.
    ResolvedConfig resolved{requestedCountry, productId, FirstNotBlank(payload->PayloadCountryCode, requestedCountry),
                            FirstNotBlank(keyIdOverride, payload->KeyId), source};
    // Lanes that the file does not name stay empty, so the result may hold no unit at all;
    // `HasManagedUnits` tells.
    TakeLanes(*payload, resolved);
    return resolved;
}

std::optional<ResolvedConfig> ConfigResolutionStrategy::MergeRemoteConfig(const std::string& requestedCountry,
                                                                          const std::string& productId,
                                                                          const Payload& defaultPayload,
                                                                          const Payload& countryPayload) {
    // The default file is the base and is required: without it there is no result, however
    // complete the country's file is.
    auto resolved = BuildResolvedConfig(requestedCountry, productId, defaultPayload, ConfigSource::Default, "");
    if (!resolved) return std::nullopt;
    // `TakeLanes` changes `resolved` as well as answering. One named lane is enough to mark the
    // whole result as the country's, even if the other lanes still come from the default file; a
    // country file without lanes leaves the default's labels in place.
    if (countryPayload && TakeLanes(*countryPayload, *resolved)) {
        resolved->Source = ConfigSource::CountryOverride;
        resolved->PayloadCountryCode = FirstNotBlank(countryPayload->PayloadCountryCode, requestedCountry);
        resolved->KeyId = FirstNotBlank(countryPayload->KeyId, resolved->KeyId);
    }
    // Lanes can be emptied by the override: if the default has only rewarded units and the country
    // gives "rewarded":{}, nothing is left and the result is none.
    return HasManagedUnits(*resolved) ? resolved : std::nullopt;
}

bool ConfigResolutionStrategy::HasManagedUnits(const ResolvedConfig& resolved) {
    return std::ranges::any_of(kLanes, [&](const Lane& lane) { return !(resolved.*lane.resolved).empty(); });
}

std::string ConfigResolutionStrategy::SerializeResolvedConfig(const ResolvedConfig& resolved) {
    std::vector<std::string> lanes;
    for (const Lane& lane : kLanes) lanes.push_back(SerializeLane(lane.name, resolved.*lane.resolved));
    // Product, source and key id are not written, so whoever reads the text back must supply the
    // key id to `ParsePayload`. Doubled braces are literal ones in the format.
    return fmt::format(R"({{"country":"{}","ad_units":{{{}}}}})",
                       EscapeJson(FirstNotBlank(resolved.PayloadCountryCode, resolved.CountryCode)), Join(lanes, ","));
}

}  // namespace nuvora::Plexora::Adaptive
