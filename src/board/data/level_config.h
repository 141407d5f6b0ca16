/// The level list: the levels in playing order, each with the feature it introduces and its difficulty curves.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

/// Numbered like `GameFlowPhase`.
enum class ScrewDiffCurveItemValue { easy, puzzle, stuck };
NV_ENUM(ScrewDiffCurveItemValue, easy, puzzle, stuck)

struct NuvoraDiffCurveItem {
    ScrewDiffCurveItemValue Diff = ScrewDiffCurveItemValue::easy;
    float Value = 0;  ///< The level progress, 0 to 1, up to which `Diff` holds.

    NV_RECORD(NuvoraDiffCurveItem, Diff, Value)
    NV_RANGES({"Value", 0, 1, OutOfRange::Clamp})
};

struct NuvoraDiffCurve {
    std::vector<NuvoraDiffCurveItem> Items;

    ScrewDiffCurveItemValue GetDifficulty(float progress) const;
    /// The form that analytics report, such as "easy:0.3;puzzle:1;".
    std::string ToString() const;

    NV_RECORD(NuvoraDiffCurve, Items)
};

struct LevelConfigModel {
    int Id = 0;
    std::string LevelName;
    std::string LevelNameDebug;
    std::string UnlockType;                   ///< The name of a `GuideId`, or empty.
    std::vector<NuvoraDiffCurve> DiffCurves;  ///< One for each attempt; the last serves all later ones.

    /// Null for a row without curves.
    const NuvoraDiffCurve* GetGameDiffCurve(int playedTimes) const;

    NV_RECORD(LevelConfigModel, Id, LevelName, LevelNameDebug, UnlockType, DiffCurves)
};

namespace GameData {

struct LevelConfig {
    /// From this index on, the current level is the file named in the save, so that a changed list does not swap the
    /// level under a player.
    int RealLevelCount = 0;
    std::vector<LevelConfigModel> LevelConfigs;

    NV_RECORD(LevelConfig, RealLevelCount, LevelConfigs)
    NV_RANGES({"RealLevelCount", 0, INT_MAX, OutOfRange::Clamp})
};

}  // namespace GameData
}  // namespace nuvora
