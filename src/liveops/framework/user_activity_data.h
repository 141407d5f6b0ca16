/// The saved registry: which kinds are open and which were closed, each with the Unix second at which its period ends.
#pragma once

#include <cstdint>

#include "base/ordered_map.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

struct UserActivityData {
    using EndTimes = OrderedMap<TypeOfActivity, int64_t>;

    EndTimes openedActivities;
    /// The period of each kind that was closed last.
    EndTimes lastOpenedActivities;

    static UserActivityData Load();
    void Save() const;
};

}  // namespace nuvora
