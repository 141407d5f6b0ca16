#include "liveops/framework/activity_models.h"

#include "base/strings.h"

namespace nuvora {

void Codec<ActivityStatus>::Read(const Json& source, ActivityStatus& value) {
    value = ParseEnum<ActivityStatus>(ToLower(json::ToText(source))).value_or(ActivityStatus::upcoming);
}

void Codec<ActivityStatus>::Write(Json& target, ActivityStatus value) { json::SetText(target, EnumName(value)); }

}  // namespace nuvora
