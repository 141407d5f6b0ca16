/*
 * Resolves override keys in a configuration tree, from the innermost objects outwards, so that
 * none remain for the reader. A key whose interval holds the given version has its members merged
 * into the surrounding object; any other is just dropped.
 */
#include "base/install_version_overrides.h"

#include <nlohmann/json.hpp>

#include "base/strings.h"

namespace nuvora {
namespace {

bool LiesWithin(const Version& version, std::string_view interval) {
    // Cuts off the brackets: "[1.2.0,1.5.0)" leaves 1.2.0 and 1.5.0. With those bounds 1.2.0 is
    // inside, while 1.5.0 is not.
    const auto bounds = Split(interval.size() < 2 ? "" : interval.substr(1, interval.size() - 2), ',');
    if (bounds.size() < 2) throw std::invalid_argument("not an interval: " + std::string(interval));
    const Version lower(bounds[0]);
    const Version upper(bounds[1]);
    return (interval.starts_with('[') ? version >= lower : version > lower) &&
           (interval.ends_with(']') ? version <= upper : version < upper);
}

void ApplyOverride(const Version& version, Json& object, const std::string& key) {
    // The members are moved out and the key erased before the version is tested, so the key
    // disappears either way.
    const Json members = std::move(object[key]);
    object.erase(key);
    if (!LiesWithin(version, std::string_view(key).substr(InstallVersionHead.size()))) return;
    json::ForEachMember(members, [&](const std::string& name, const Json& value) { object[name] = value; });
}

}  // namespace

Version::Version(std::string_view text) {
    const auto pieces = Split(text, '.');
    bool valid = pieces.size() >= 2 && pieces.size() <= _numbers.size();
    for (size_t i = 0; valid && i < pieces.size(); ++i) {
        // Text that is no number and a negative number both end as below zero and are refused,
        // which keeps -1 free to mean a missing piece.
        _numbers[i] = ParseInt(pieces[i]).value_or(-1);
        valid = _numbers[i] >= 0;
    }
    if (!valid) throw std::invalid_argument("not a version: " + std::string(text));
}

void JsonEnumerator(const Version& curVersion, Json& object) {
    // The names are copied first because applying an override erases and adds members, which must
    // not happen during the walk.
    std::vector<std::string> keys;
    json::ForEachMember(object, [&](const std::string& key, const Json&) { keys.push_back(key); });
    for (const std::string& key : keys) {
        // Goes first, so that overrides nested in an override's own value are settled before that
        // value is merged. Lists are not entered.
        if (object[key].is_object()) JsonEnumerator(curVersion, object[key]);
        if (Contains(key, InstallVersionHead)) ApplyOverride(curVersion, object, key);
    }
}

}  // namespace nuvora
