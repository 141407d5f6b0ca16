/// Keeps ads of one full-screen format loaded, at the best price to be had, with one load in flight at a time.
///
/// A pool has a default unit without a price floor and a ladder of priced units. What the default unit's ad earns
/// tells what this player is worth, and so picks the rung to start from, the base index. From there the pool climbs
/// while units fill (Up), then looks for one more ad below (Down), and rests (Idle) until a show uses one up.
/// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/config/resolved_config.h"
#include "ads/pool/ad_unit_runtime.h"
#include "ads/pool/pool_interfaces.h"
#include "ads/pool/telemetry.h"

namespace nuvora::Plexora::Adaptive {

struct AdaptiveAdPoolSettings {
    int LoadingTimeoutSeconds = 0;
    int ShowingTimeoutSeconds = 0;
    /// The most units that may hold an ad at once; 0 or less is no cap.
    int CacheCap = 0;
};

class AdaptiveAdPool final : public IAdaptiveAdPool {
public:
    static constexpr const char* UnknownError = "unknown";
    static constexpr const char* MaxLoadDesync = "max_load_desync";
    static constexpr double RecoveryBaseDelaySeconds = 30;
    static constexpr double RecoveryMaxDelaySeconds = 600;

    /// Issues the default unit's load. The clock and the sink must outlive the pool.
    AdaptiveAdPool(AdFormat format, const std::vector<AdUnitConfig>& units, std::unique_ptr<IAdNetworkBridge> bridge,
                   const IRealtimeClock& clock, AdaptiveAdPoolSettings settings, IAdaptiveTelemetry& telemetry);

    bool IsReady() override;
    bool TryShow(const std::string& placement, const std::string& customData) override;
    PoolSnapshot TakeSnapshot() override;

    PoolPhase Phase() const { return _phase; }
    int BaseIndex() const { return _baseIndex; }
    bool HandlesAdUnit(const std::string& adUnitId) const { return _units.contains(adUnitId); }
    /// Null when the pool does not hold the unit.
    const AdUnitRuntime* TryGetUnit(const std::string& adUnitId) const { return _units.ValueOr(adUnitId).get(); }

    void Tick();
    void HandleLoadSuccess(const std::string& adUnitId, double revenue, const std::string& networkName = "");
    void HandleLoadFailed(const std::string& adUnitId, int errorCode, const std::optional<std::string>& message);
    void HandleShowCompleted(const std::string& adUnitId, bool success, const std::optional<std::string>& error);
    /// Takes a new unit list while running. Units that stay keep their ads and their state.
    void PatchConfig(const std::vector<AdUnitConfig>& units);

private:
    using Unit = std::shared_ptr<AdUnitRuntime>;
    using Floors = OrderedMap<std::string, double>;

    // Units, phases and readiness: adaptive_ad_pool.cpp.
    Unit AddUnit(const std::string& adUnitId, double floor);
    std::vector<Unit> ListedUnits() const;
    std::vector<Unit> EnumerateCachedUnits() const;
    int PositionOf(const Unit& unit) const;
    int LastPosition() const { return static_cast<int>(_priced.size()) - 1; }
    void SetPhase(PoolPhase next, const std::string& reason);
    void EnterDown(int start, const std::string& reason);
    void RoundReset(const std::string& reason);
    void MoveBaseIndex(int index, const std::string& reason, const Unit& cause, double revenue);
    bool ComputeReadyState() const;
    void SyncReadyState(const std::string& reason);
    void RefreshNow();
    void CatchUp(const std::string& reason);
    bool ExpireCache(AdUnitRuntime& unit);
    void ExpireCaches();
    void DropCallback(const std::string& reason, const std::string& adUnitId);
    void Track(const std::string& eventName, const TelemetryFields& fields) const;
    void TrackUnit(const std::string& eventName, const AdUnitRuntime& unit) const;

    // What to load next, and what came of it: adaptive_ad_pool_loading.cpp.
    void Schedule(const std::string& reason);
    const char* SkipReason() const;
    bool IsCacheCapReached() const;
    void ScheduleInit();
    void ScheduleUp(const std::string& reason);
    void ScheduleDown(const std::string& reason);
    void IssueLoad(const Unit& unit, const std::string& reason);
    Unit TryAcceptLoadingCallback(const std::string& adUnitId, const std::string& callbackType);
    void RejectUnconfirmedLoad(const Unit& unit);
    double GuardRevenue(const AdUnitRuntime& unit, double revenue, const std::string& networkName) const;
    int ResolveBaseIndexFromDefaultRevenue(double revenue) const;
    void AdvanceAfterDefaultLoad(double revenue);
    void AdvanceAfterPricedLoad(const Unit& unit, double revenue);
    void ProcessLoadFailure(Unit unit, const std::string& message, int errorCode, bool timedOut);
    void RetreatAfterPricedFailure(const Unit& unit);
    void RecoverIdleStall();

    // Showing: adaptive_ad_pool_showing.cpp.
    void DropMissingAd(AdUnitRuntime& unit);
    void StartShow(AdUnitRuntime& unit, const std::string& placement, const std::string& customData);
    void RemoveZombie(const Unit& unit);
    void ReportLongShows();

    // Reconfiguration: adaptive_ad_pool_patching.cpp.
    void ReplaceDefault(const Floors& floors);
    void DropUnlisted(const Floors& floors);
    void PlaceListed(const Floors& floors);
    void Retire(const Unit& unit);
    int AnchorPosition(const Unit& anchor, double anchorFloor) const;

    const AdFormat _format;
    const std::unique_ptr<IAdNetworkBridge> _bridge;
    const IRealtimeClock& _clock;
    const AdaptiveAdPoolSettings _settings;
    IAdaptiveTelemetry& _telemetry;

    Unit _default;
    /// By ascending floor.
    std::vector<Unit> _priced;
    /// The default unit, the priced ones and any zombies.
    OrderedMap<std::string, Unit> _units;
    Unit _inFlight;

    PoolPhase _phase = PoolPhase::Init;
    int _baseIndex = -1;
    int _downCursor = -1;
    bool _initFallbackTried = false;
    bool _ready = false;
    int64_t _requestCounter = 0;
    double _now = 0;
    int _consecutiveFailedRounds = 0;
    double _nextRecoveryAt = 0;
};

}  // namespace nuvora::Plexora::Adaptive
