/*
 * Drops blank and repeated ids before sorting, so which of two repeats survives depends on their
 * input order, not on their floors.
 */
#include "ads/config/resolved_config.h"

#include <algorithm>

#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {

std::vector<AdUnitConfig> BuildLadder(const std::vector<AdUnitConfig>& units) {
    std::vector<AdUnitConfig> ladder;
    for (const AdUnitConfig& unit : units)
        if (!IsBlank(unit.AdUnitId) && !std::ranges::count(ladder, unit.AdUnitId, &AdUnitConfig::AdUnitId))
            ladder.push_back(unit);
    // Stable, so units with equal floors keep their input order.
    std::ranges::stable_sort(ladder, {}, &AdUnitConfig::Floor);
    return ladder;
}

}  // namespace nuvora::Plexora::Adaptive
