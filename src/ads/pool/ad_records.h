/// What the ad engine hands out with its ad events. A revenue is that of one impression; a floor is a price for a
/// thousand.
#pragma once

#include <cstdint>
#include <string>

#include "ads/pool/ad_enums.h"

namespace nuvora::Plexora::Adaptive {

constexpr double kImpressionsPerFloor = 1000;

struct AdInfo {
    AdFormat Format{};
    std::string AdUnitId;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    std::string Placement;
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string DspName;
    int64_t LatencyMillis = 0;
};

struct AdRewardInfo {
    std::string AdUnitId;
    int Amount = 0;
    std::string Label;
};

/// A paid impression, and how its pool stood at that moment. The defaults are those of a format without a pool.
struct AdRevenueInfo : AdInfo {
    double Floor = 0;
    int BaseIndex = -1;
    bool IsDefault = false;
    PoolPhase Phase = PoolPhase::Idle;
    std::string AdPoolSnapshot;
};

}  // namespace nuvora::Plexora::Adaptive
