#pragma once

#include "base/reflect.h"

namespace nuvora {

/// The tracker's counters for this run.
struct BehaviorTrackerInfo {
    int eventIdSession = 0;
    int stagingClearTriggerIndexSession = 0;
};

/// The tracker's lasting counters. Those ending in "Level" restart when a level is cleared.
struct BehaviorTrackerData {
    float gameTime = 0;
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
};

}  // namespace nuvora
