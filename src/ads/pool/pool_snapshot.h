/// A read-only view of one pool, and the JSON form in which it travels with a paid impression.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/pool/ad_records.h"

namespace nuvora::Plexora::Adaptive {

struct UnitSnapshot {
    std::string AdUnitId;
    bool IsDefault = false;
    double Floor = 0;
    UnitState State = UnitState::Idle;
    double CachedRevenue = 0;
    bool HasCache = false;
    int64_t RequestSeq = 0;

    double LoadedEcpm() const { return CachedRevenue * kImpressionsPerFloor; }
};

struct PoolSnapshot {
    AdFormat Format{};
    PoolPhase Phase = PoolPhase::Init;
    int BaseIndex = -1;
    std::optional<std::string> CurrentLoadingAdUnitId;
    int ConsecutiveFailedRounds = 0;
    /// The default unit, then the priced ones by ascending floor.
    std::vector<UnitSnapshot> Units;
};

std::string SerializeSnapshot(const PoolSnapshot& snapshot, const std::string& paidUnitId);

}  // namespace nuvora::Plexora::Adaptive
