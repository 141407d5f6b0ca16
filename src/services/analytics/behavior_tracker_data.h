#pragma once

#include <climits>

#include "base/reflect.h"

namespace nuvora {

/// The tracker's counters for this run.
struct BehaviorTrackerInfo {
    int eventIdSession = 0;
    int stagingClearTriggerIndexSession = 0;
};

/// The tracker's lasting counters. Those ending in "Level" restart when a level is cleared.
struct BehaviorTrackerData {
    /// Seconds of play, one added each second. A float would stop growing after 194 days of play, where one more second
    /// is below its resolution; saves that hold it as a float read back unchanged.
    double gameTime = 0;
    int startTimesLife = 0;
    int interstitialTimesLife = 0;
    int videoTimesLife = 0;
    int coinsIncreaseLife = 0;
    int coinsDecreaseLife = 0;
    int startTimesLevel = 0;
    int videoTimesLevel = 0;
    int eventIdLife = 0;
    int toolTimesLevel = 0;

    static BehaviorTrackerData Load();
    /// Into the save file in memory; it reaches the disk with the next store that anyone asks for.
    void Save() const;

    NV_RECORD(BehaviorTrackerData, gameTime, startTimesLife, interstitialTimesLife, videoTimesLife, coinsIncreaseLife,
              coinsDecreaseLife, startTimesLevel, videoTimesLevel, eventIdLife, toolTimesLevel)
    /// Counters that only ever grow, and seconds of play.
    NV_RANGES({"gameTime", 0, kLatestTime, OutOfRange::Clamp}, {"startTimesLife", 0, INT_MAX, OutOfRange::Clamp},
              {"interstitialTimesLife", 0, INT_MAX, OutOfRange::Clamp},
              {"videoTimesLife", 0, INT_MAX, OutOfRange::Clamp}, {"coinsIncreaseLife", 0, INT_MAX, OutOfRange::Clamp},
              {"coinsDecreaseLife", 0, INT_MAX, OutOfRange::Clamp}, {"startTimesLevel", 0, INT_MAX, OutOfRange::Clamp},
              {"videoTimesLevel", 0, INT_MAX, OutOfRange::Clamp}, {"eventIdLife", 0, INT_MAX, OutOfRange::Clamp},
              {"toolTimesLevel", 0, INT_MAX, OutOfRange::Clamp})
};

}  // namespace nuvora
