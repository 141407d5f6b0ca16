/*
 * Keeps the units of one ad format: a default unit with no floor, and a list of priced ones whose
 * order gives the positions that the base index and the down cursor refer to. Queries and ticks
 * first read the clock into _now and drop expired caches, so that decisions rest on current state.
 * Readiness is a stored flag that SyncReadyState compares with the units and announces only when
 * it changes. Phase and readiness changes go out both as events and as telemetry.
 */
#include "ads/pool/adaptive_ad_pool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ads/pool/argument_error.h"

namespace nuvora::Plexora::Adaptive {

AdaptiveAdPool::AdaptiveAdPool(AdFormat format, const std::vector<AdUnitConfig>& units,
                               std::unique_ptr<IAdNetworkBridge> bridge, const IRealtimeClock& clock,
                               AdaptiveAdPoolSettings settings, IAdaptiveTelemetry& telemetry)
    : _format(format), _bridge(std::move(bridge)), _clock(clock), _settings(settings), _telemetry(telemetry) {
    const std::vector<AdUnitConfig> ladder = BuildLadder(units);
    // Has to come before front() is used below, which needs at least one rung.
    if (ladder.empty()) throw std::invalid_argument("Ad unit config is empty.");
    if (!_bridge) throw ArgumentError("bridge is required.", "bridge");

    // The first rung becomes the default, and its floor is set to 0 whatever the configuration
    // says.
    _default = AddUnit(ladder.front().AdUnitId, 0);
    _default->IsDefault = true;
    // A rung joins the priced units only with a floor above 0 and an id not yet handled. Of rungs
    // with floors 0, 2 and 0, the first is the default, the second is priced and the third is left
    // out.
    for (const AdUnitConfig& rung : ladder)
        if (rung.Floor > 0 && !HandlesAdUnit(rung.AdUnitId)) _priced.push_back(AddUnit(rung.AdUnitId, rung.Floor));
    Schedule("init");
}

// Not a plain getter: it can expire caches and raise the ready event before it returns.
bool AdaptiveAdPool::IsReady() {
    CatchUp("is_ready_query");
    return _ready;
}

PoolSnapshot AdaptiveAdPool::TakeSnapshot() {
    CatchUp("snapshot");
    PoolSnapshot snapshot{_format, _phase, _baseIndex, std::nullopt, _consecutiveFailedRounds};
    if (_inFlight) snapshot.CurrentLoadingAdUnitId = _inFlight->AdUnitId;
    // Copies just the UnitSnapshot part of each record, so the caller does not see later changes.
    // The default unit comes first.
    for (const Unit& unit : ListedUnits()) snapshot.Units.push_back(*unit);
    return snapshot;
}

void AdaptiveAdPool::Tick() {
    _now = _clock.RealtimeSinceStartup();
    ExpireCaches();
    SyncReadyState("tick_precheck");
    // A load times out at the very moment of its deadline. The sync further down then picks up
    // what the failure changed.
    if (_inFlight && _now >= _inFlight->LoadingDeadline) ProcessLoadFailure(_inFlight, "loading_timeout", -1, true);
    ReportLongShows();
    SyncReadyState("tick");
    RecoverIdleStall();
}

AdaptiveAdPool::Unit AdaptiveAdPool::AddUnit(const std::string& adUnitId, double floor) {
    const Unit unit = std::make_shared<AdUnitRuntime>();
    unit->AdUnitId = adUnitId;
    unit->Floor = floor;
    return _units[adUnitId] = unit;
}

std::vector<AdaptiveAdPool::Unit> AdaptiveAdPool::ListedUnits() const {
    std::vector<Unit> units = _priced;
    units.insert(units.begin(), _default);
    return units;
}

std::vector<AdaptiveAdPool::Unit> AdaptiveAdPool::EnumerateCachedUnits() const {
    std::vector<Unit> units = ListedUnits();
    std::erase_if(units, [](const Unit& unit) { return !unit->HasCache; });
    return units;
}

// Compares records and not ids. The default unit is not in the list, so it gives -1, as does a
// unit that has been taken out.
int AdaptiveAdPool::PositionOf(const Unit& unit) const {
    const auto found = std::ranges::find(_priced, unit);
    return found == _priced.end() ? -1 : static_cast<int>(found - _priced.begin());
}

void AdaptiveAdPool::SetPhase(PoolPhase next, const std::string& reason) {
    if (_phase == next) return;
    const PoolPhase previous = std::exchange(_phase, next);
    // The cursor has a meaning only while going down, so any other phase clears it.
    if (next != PoolPhase::Down) _downCursor = -1;
    // Failed units get a new chance only when an idle pool starts up again, not on a move from
    // Down to Up.
    if (previous == PoolPhase::Idle && next == PoolPhase::Up) RoundReset(reason);
    Track("phase_changed", {{"format", _format}, {"phase", _phase}, {"reason", reason}, {"base_index", _baseIndex}});
    OnPoolPhaseChanged.Raise(previous, next);
}

void AdaptiveAdPool::EnterDown(int start, const std::string& reason) {
    // Set before SetPhase, which returns early if the pool is already in Down; the cursor still
    // moves in that case.
    _downCursor = std::min(start, LastPosition());
    SetPhase(PoolPhase::Down, reason);
}

// Returns failed and timed-out units to Idle, the one state from which they can be loaded. Loaded,
// loading and showing units are left as they are.
void AdaptiveAdPool::RoundReset(const std::string& reason) {
    for (const Unit& unit : ListedUnits())
        if (unit->HasFailed()) unit->State = UnitState::Idle;
    Track("round_reset", {{"format", _format}, {"phase", _phase}, {"reason", reason}});
}

void AdaptiveAdPool::MoveBaseIndex(int index, const std::string& reason, const Unit& cause, double revenue) {
    const int old = std::exchange(_baseIndex, index);
    // The cause is read only past this point, so it must not be null when the index really
    // changes.
    if (old == index) return;
    Track("base_index_changed", {{"format", _format},
                                 {"reason", reason},
                                 {"old_base_index", old},
                                 {"base_index", index},
                                 {"phase", _phase},
                                 {"ad_unit_id", cause->AdUnitId},
                                 {"floor", cause->Floor},
                                 {"revenue", revenue}});
}

bool AdaptiveAdPool::ComputeReadyState() const {
    return _default->IsShowable() || std::ranges::any_of(_priced, &AdUnitRuntime::IsShowable);
}

void AdaptiveAdPool::SyncReadyState(const std::string& reason) {
    const bool ready = ComputeReadyState();
    // The new value is stored before anything is raised, so a listener that asks IsReady gets it
    // and does not set off the same change again.
    if (std::exchange(_ready, ready) == ready) return;
    OnReadyChanged.Raise(!ready, ready);
    Track("ready_changed", {{"format", _format},
                            {"reason", reason},
                            {"was_ready", !ready},
                            {"is_ready", ready},
                            {"phase", _phase},
                            {"base_index", _baseIndex}});
}

void AdaptiveAdPool::RefreshNow() {
    try {
        _now = _clock.RealtimeSinceStartup();
    } catch (const std::exception&) {
        // The last reading is good enough to go on with.
    }
}

void AdaptiveAdPool::CatchUp(const std::string& reason) {
    RefreshNow();
    ExpireCaches();
    SyncReadyState(reason);
}

bool AdaptiveAdPool::ExpireCache(AdUnitRuntime& unit) {
    // A cache that expires at 100 is already gone when the clock reads 100.
    if (!unit.HasCache || _now < unit.CacheExpiresAt) return false;
    // A unit on screen stays in Showing, because its show has yet to end. Any other becomes Idle
    // and can be loaded again.
    unit.DropCache(unit.IsShowing() ? UnitState::Showing : UnitState::Idle);
    TrackUnit("cache_expired", unit);
    return true;
}

void AdaptiveAdPool::ExpireCaches() {
    bool expired = ExpireCache(*_default);
    // The |= does not short-circuit, so the remaining units are still checked once one has
    // expired.
    for (size_t i = 0; i < _priced.size(); ++i) expired |= ExpireCache(*_priced[i]);
    // Syncing here records "cache_expired" as the reason, before CatchUp syncs again with the
    // reason of its caller.
    if (expired) SyncReadyState("cache_expired");
}

void AdaptiveAdPool::DropCallback(const std::string& reason, const std::string& adUnitId) {
    Track("callback_dropped", {{"reason", reason}, {"format", _format}, {"ad_unit_id", adUnitId}});
    OnAnomalyDetected.Raise(reason, adUnitId);
}

void AdaptiveAdPool::Track(const std::string& eventName, const TelemetryFields& fields) const {
    _telemetry.Track(eventName, fields);
}

void AdaptiveAdPool::TrackUnit(const std::string& eventName, const AdUnitRuntime& unit) const {
    Track(eventName,
          {{"format", _format}, {"ad_unit_id", unit.AdUnitId}, {"phase", _phase}, {"base_index", _baseIndex}});
}

}  // namespace nuvora::Plexora::Adaptive
