/*
 * Keeps two maps, the open kinds and the last closed ones, in the activity save file. Each map is
 * stored as a list of kinds under one key and one end time per kind under a prefixed key. Loading
 * starts from the list, so both parts must be written with the same pair of keys.
 */
#include "liveops/framework/user_activity_data.h"

#include <limits>
#include <vector>

#include "liveops/framework/saved_activity_record.h"

namespace nuvora {
namespace {

struct Keys {
    std::string_view list;
    std::string_view timePrefix;
};

constexpr Keys kOpened{"UserOpenedActivities", "UserOpenedActivityTime"};
// The stored keys of closed kinds say "LastOpened". Renaming them would orphan existing saves.
constexpr Keys kClosed{"UserLastOpenedActivities", "UserLastOpenedActivityTime"};
/// When each activity ends, in UTC seconds; one that never ends keeps the largest time there is.
constexpr FieldRange kEndTimes{.min = -1, .max = static_cast<double>(std::numeric_limits<int64_t>::max())};

UserActivityData::EndTimes LoadTimes(const Keys& keys) {
    UserActivityData::EndTimes times;
    for (const TypeOfActivity type :
         SaveDataHelper::Load<std::vector<TypeOfActivity>>(keys.list, {}, kActivitySaveFile)) {
        // A listed kind without a stored time still enters the map, with -1.
        times[type] =
            SaveDataHelper::Load<int64_t>(ActivitySaveKey(keys.timePrefix, type), -1, kEndTimes, kActivitySaveFile);
    }
    return times;
}

void SaveTimes(const Keys& keys, const UserActivityData::EndTimes& times) {
    std::vector<TypeOfActivity> types;
    for (const auto& [type, time] : times) {
        types.push_back(type);
        // Times of kinds that left the map stay stored, but the shorter list no longer leads to
        // them.
        SaveDataHelper::Save(ActivitySaveKey(keys.timePrefix, type), time, true, kActivitySaveFile);
    }
    SaveDataHelper::Save(keys.list, types, true, kActivitySaveFile);
}

}  // namespace

UserActivityData UserActivityData::Load() { return {LoadTimes(kOpened), LoadTimes(kClosed)}; }

void UserActivityData::Save() const {
    SaveTimes(kOpened, openedActivities);
    SaveTimes(kClosed, lastOpenedActivities);
}

}  // namespace nuvora
