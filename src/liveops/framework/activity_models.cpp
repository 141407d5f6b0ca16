/*
 * Turns an event's status text into its enum value and back. Reading lowercases first because the
 * enumerators are lowercase, so "ONGOING" finds `ongoing`.
 */
#include "liveops/framework/activity_models.h"

#include "base/strings.h"

namespace nuvora {

// False tells the caller that `value` is only the fallback.
bool Codec<ActivityStatus>::ReadKnown(const Json& source, ActivityStatus& value, bool isItem) {
    const std::optional<ActivityStatus> named = ParseEnum<ActivityStatus>(ToLower(json::ToText(source)));
    if (!named) json::ReportUnnamed(source, isItem ? std::nullopt : std::optional<int64_t>(0));
    value = named.value_or(ActivityStatus::upcoming);
    return named.has_value();
}

void Codec<ActivityStatus>::Write(Json& target, ActivityStatus value) { json::SetText(target, EnumName(value)); }

}  // namespace nuvora
