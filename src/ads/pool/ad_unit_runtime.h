#pragma once

#include <string>

#include "ads/pool/pool_snapshot.h"

namespace nuvora::Plexora::Adaptive {

/// A pool's record of one unit: what a snapshot shows of it, and the rest. Times are clock seconds.
struct AdUnitRuntime : UnitSnapshot {
    double CacheExpiresAt = 0;
    double LoadingDeadline = 0;
    double ShowStartedAt = 0;
    std::string ShowPlacement;
    /// A patch removed the unit while it was showing; it leaves when the show ends.
    bool IsZombie = false;

    bool IsLoadable() const { return !HasCache && State == UnitState::Idle; }
    bool IsShowable() const { return HasCache && State == UnitState::Loaded; }
    bool IsShowing() const { return State == UnitState::Showing; }
    bool HasFailed() const { return State == UnitState::Failed || State == UnitState::Timeout; }

    void DropCache(UnitState next) {
        State = next;
        HasCache = false;
        CachedRevenue = CacheExpiresAt = 0;
    }
};

}  // namespace nuvora::Plexora::Adaptive
