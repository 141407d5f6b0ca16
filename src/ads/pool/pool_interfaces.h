/// What a pool offers to the outside, and what it needs from it.
#pragma once

#include <string>

#include "ads/pool/pool_snapshot.h"
#include "base/event.h"

namespace nuvora::Plexora::Adaptive {

class IAdaptiveAdPool : public Object {
public:
    /// The unit's id.
    Event<const std::string&> OnAdShown;
    /// The unit's id and the error.
    Event<const std::string&, const std::string&> OnAdShowFailed;
    /// Before and after.
    Event<bool, bool> OnReadyChanged;
    Event<PoolPhase, PoolPhase> OnPoolPhaseChanged;
    /// Type and detail.
    Event<const std::string&, const std::string&> OnAnomalyDetected;

    virtual bool IsReady() = 0;
    /// True when a show was started.
    virtual bool TryShow(const std::string& placement, const std::string& customData) = 0;
    virtual PoolSnapshot TakeSnapshot() = 0;
    PoolSnapshot GetSnapshot() { return TakeSnapshot(); }
};

/// The mediation service as one format's pool sees it. Results come back later through the pool's handlers.
class IAdNetworkBridge {
public:
    virtual ~IAdNetworkBridge() = default;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual void ShowAd(const std::string& adUnitId, const std::string& placement, const std::string& customData) = 0;
    virtual bool IsAdReady(const std::string& adUnitId) = 0;
};

class IRealtimeClock {
public:
    virtual ~IRealtimeClock() = default;
    /// Seconds, whatever the game's time scale.
    virtual double RealtimeSinceStartup() const = 0;
};

}  // namespace nuvora::Plexora::Adaptive
