/// Owns the launch record, from which the daily features count days. Times are UTC seconds of the server clock.
#pragma once

#include <climits>
#include <cstdint>

#include "base/reflect.h"
#include "foundation/core/singleton.h"

namespace nuvora {

struct GameBaseData {
    int64_t firstLaunchTime = -1;
    int64_t lastLaunchTime = -1;
    int launchTimes = 0;

    NV_RECORD(GameBaseData, firstLaunchTime, lastLaunchTime, launchTimes)
    NV_RANGES({"firstLaunchTime", -1, kLatestTime}, {"lastLaunchTime", -1, kLatestTime}, {"launchTimes", 0, INT_MAX})
};

class GameBaseDataController final : public Singleton<GameBaseDataController> {
public:
    /// Both are -1 until a launch has been counted.
    int64_t FirstLaunchTime() const { return _data.firstLaunchTime; }
    int64_t LastLaunchTime() const { return _data.lastLaunchTime; }
    bool IsLifeFirstLaunch() const { return _data.launchTimes == 1; }

    /// Counts this launch; called after a successful login.
    void LaunchAfterSyncTime();
    /// Marks today as begun for the wheel.
    void UpdateLastLaunchTime();
    /// 1 on the UTC day of the first launch, and 0 before any.
    int GetStayDay() const;

private:
    void Init() override;

    GameBaseData _data;
};

}  // namespace nuvora
