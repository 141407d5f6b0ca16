/*
 * Looks up the difficulty at a point in a level and the curve for an attempt.
 */
#include "board/data/level_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace nuvora {

ScrewDiffCurveItemValue NuvoraDiffCurve::GetDifficulty(float progress) const {
    for (const NuvoraDiffCurveItem& item : Items)
        if (item.Value >= progress) return item.Diff;
    return ScrewDiffCurveItemValue::easy;
}

std::string NuvoraDiffCurve::ToString() const {
    std::string text;
    for (const NuvoraDiffCurveItem& item : Items) text += fmt::format("{}:{};", EnumName(item.Diff), item.Value);
    return text;
}

const NuvoraDiffCurve* LevelConfigModel::GetGameDiffCurve(int playedTimes) const {
    if (DiffCurves.empty()) return nullptr;
    // Attempts count from 1: of three curves, attempt 0 or 1 gets the first, attempt 7 the third.
    return &DiffCurves[std::clamp(playedTimes, 1, static_cast<int>(DiffCurves.size())) - 1];
}

}  // namespace nuvora
