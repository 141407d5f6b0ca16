/// The player's saved record.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "base/reflect.h"

namespace nuvora {

/// Times are UTC seconds of the server clock.
struct EnergyModel {
    int curEnergy = 5;
    int64_t restoreStartTime = -1;  ///< When the running refill interval began.
    int64_t infiniteStartTime = -1;
    int infiniteDuration = 0;

    NV_RECORD(EnergyModel, curEnergy, restoreStartTime, infiniteStartTime, infiniteDuration)
    /// A start of -1 is none. One held at either end of time keeps its meaning, long past or yet to come, which the
    /// timers make the most of.
    NV_RANGES({"curEnergy", 0, INT_MAX}, {"restoreStartTime", -kLatestTime, kLatestTime, OutOfRange::Clamp},
              {"infiniteStartTime", -kLatestTime, kLatestTime, OutOfRange::Clamp}, {"infiniteDuration", 0, INT_MAX})
};

struct ToolModel {
    int holeNum = 0;
    int hammerNum = 0;
    int boxNum = 0;  ///< Magnets.

    NV_RECORD(ToolModel, holeNum, hammerNum, boxNum)
    NV_RANGES({"holeNum", 0, INT_MAX, OutOfRange::Clamp}, {"hammerNum", 0, INT_MAX, OutOfRange::Clamp},
              {"boxNum", 0, INT_MAX, OutOfRange::Clamp})
};

/// Far beyond the levels that anyone reaches, and far from the ends of int, so that sums with a saved level hold.
inline constexpr int kMostLevelIndex = 1'000'000;

struct PlayerModel {
    int curLevelIndex = 0;
    std::string curLevelName;
    EnergyModel energyModel;
    ToolModel toolModel;
    int coin = 0;
    int64_t playInterstitialLimit = 0;  ///< Device-clock seconds before which no interstitial shows.
    int curLevelChallengeTimes = 0;     ///< Starts of the current level since the last win.
    int logLevelIndex = 1;
    int localTimeZone = 0;
    bool hasRated = false;
    int lastShowLevel = -999;  ///< Where the rate-us popup last showed.

    NV_RECORD(PlayerModel, curLevelIndex, curLevelName, energyModel, toolModel, coin, playInterstitialLimit,
              curLevelChallengeTimes, logLevelIndex, localTimeZone, hasRated, lastShowLevel)
    NV_RANGES({"curLevelIndex", 0, kMostLevelIndex, OutOfRange::Clamp}, {"coin", 0, INT_MAX, OutOfRange::Clamp},
              {"playInterstitialLimit", 0, kLatestTime}, {"curLevelChallengeTimes", 0, INT_MAX},
              {"logLevelIndex", 0, INT_MAX}, {"localTimeZone", -24, 24},
              {"lastShowLevel", -kMostLevelIndex, kMostLevelIndex, OutOfRange::Clamp})
};

}  // namespace nuvora
