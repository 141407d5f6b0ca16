/*
 * Rewrites a JSON object in place, so that members meant for one campaign or region replace the
 * general ones. JsonEnumerator walks the objects depth first, takes each override key apart with
 * OverrideKey, removes it, and merges its members if the player matches.
 */
#include "services/startup/audience_overrides.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/strings.h"

namespace nuvora {
namespace {

constexpr size_t kHeadLength = 4;

struct OverrideKey {
    std::string name;
    std::string list;

    explicit OverrideKey(const std::string& key) {
        const size_t bracket = key.find('[');
        // Something must follow the bracket, or the length of the list below would wrap around.
        if (bracket == key.npos || bracket < kHeadLength || bracket + 1 == key.size()) {
            throw std::invalid_argument("not an override key: " + key);
        }
        name = ToLower(key.substr(kHeadLength, bracket - kHeadLength));
        // In "AF__campaign[summer,xmas]", 25 characters with the bracket at 12, the name is the 8
        // characters from 4 and the list the 11 from 13.
        list = ToLower(key.substr(bracket + 1, key.size() - bracket - 2));
    }

    bool Matches(const std::string& text) const {
        const std::string lower = ToLower(text);
        // Part of the text is enough, in any case: campaign "Summer_Sale" matches the entry
        // "summer".
        return std::ranges::any_of(Split(list, ','), [&](const std::string& entry) { return Contains(lower, entry); });
    }
};

}  // namespace

void AudienceOverrides::JsonEnumerator(Json& object) {
    // The keys are copied first because the loop below erases and adds members.
    std::vector<std::string> keys;
    json::ForEachMember(object, [&](const std::string& key, const Json&) { keys.push_back(key); });
    for (const std::string& key : keys) {
        // Inner objects come first, so an override's members have their own overrides settled
        // before they are merged.
        if (object[key].is_object()) JsonEnumerator(object[key]);
        const bool byCampaign = Contains(key, AfDataHeadString);
        if (!byCampaign && !Contains(key, RegionHeadString)) continue;

        const OverrideKey override(key);
        // Taken out before the test, so an override that does not match disappears too.
        const Json members = std::move(object[key]);
        object.erase(key);
        if (!override.Matches(byCampaign ? campaign : region)) continue;
        // Where two matching overrides set the same member, the one handled later wins.
        json::ForEachMember(members, [&](const std::string& name, const Json& value) { object[name] = value; });
        if (byCampaign && override.name == "campaign") campaignConfig = override.list;
    }
}

}  // namespace nuvora
