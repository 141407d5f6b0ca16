/*
 * Picks the next unit to load and works each answer into the cache, the base index and the phase.
 * Schedule hands at most one unit to IssueLoad, which keeps it in _inFlight and calls the bridge.
 * HandleLoadSuccess and HandleLoadFailed admit an answer through TryAcceptLoadingCallback, clear
 * _inFlight, adjust the ladder state and call Schedule again, so an accepted answer drives the
 * next step. A success that the bridge does not confirm takes the failure path.
 */
#include <algorithm>
#include <cmath>

#include "ads/pool/adaptive_ad_pool.h"
#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {
namespace {

constexpr double kHour = 3600;

/// One network lets its ads go stale sooner than the rest.
double ResolveCacheTtlSeconds(const std::string& networkName) {
    return ToLower(networkName) == "admob" ? kHour : 4 * kHour;
}

}  // namespace

// Time and expiry come first, because an expired ad may free a place under the cap. The default
// unit goes ahead of the phase's own choice, since its revenue sets the base index. Idle matches
// no branch, so a resting pool reloads the default unit at most.
void AdaptiveAdPool::Schedule(const std::string& reason) {
    RefreshNow();
    ExpireCaches();
    if (const char* skip = SkipReason()) {
        Track("schedule_skip",
              {{"format", _format}, {"phase", _phase}, {"skip_reason", skip}, {"caller_reason", reason}});
    } else if (_default->IsLoadable()) {
        IssueLoad(_default, reason);
    } else if (_phase == PoolPhase::Init) {
        ScheduleInit();
    } else if (_phase == PoolPhase::Up) {
        ScheduleUp(reason);
    } else if (_phase == PoolPhase::Down) {
        ScheduleDown(reason);
    }
}

const char* AdaptiveAdPool::SkipReason() const {
    if (_inFlight) return "loading_in_flight";
    if (IsCacheCapReached()) return "cache_cap";
    if (std::ranges::any_of(ListedUnits(), &AdUnitRuntime::IsShowing)) return "any_showing";
    return nullptr;
}

bool AdaptiveAdPool::IsCacheCapReached() const {
    return _settings.CacheCap > 0 && std::ssize(EnumerateCachedUnits()) >= _settings.CacheCap;
}

void AdaptiveAdPool::ScheduleInit() {
    // A patch has taken the fallback load away. Only Idle recovers by itself, so the pool must not stay here.
    if (_initFallbackTried) return SetPhase(PoolPhase::Idle, "init_fallback_failed");
    // The fallback is for a default unit that failed before a base index was set. The flag raised
    // below keeps a second call from issuing it again.
    if (_baseIndex != -1 || !_default->HasFailed()) return;
    if (_priced.empty()) return SetPhase(PoolPhase::Idle, "init_no_priced_unit");
    _initFallbackTried = true;
    IssueLoad(_priced.front(), "init_fallback");
}

void AdaptiveAdPool::ScheduleUp(const std::string& reason) {
    // Takes the cheapest loadable unit at or above the base, or from the bottom rung while the
    // base is -1. With base 1 and rungs 1 and 2 not loadable, rung 3 is next.
    for (int position = std::max(_baseIndex, 0); position <= LastPosition(); ++position)
        if (_priced[position]->IsLoadable()) return IssueLoad(_priced[position], reason);
    if (_baseIndex == -1) return SetPhase(PoolPhase::Idle, "up_no_anchor_target");
    EnterDown(LastPosition(), "up_completed");
    Schedule("up_completed");
}

void AdaptiveAdPool::ScheduleDown(const std::string& reason) {
    // The search ends one rung under the base. With base 3 and the cursor at 5 it looks at 5, 4, 3
    // and 2; a cursor of -1 skips the loop and the pool rests.
    const int lowest = std::max(0, _baseIndex - 1);
    for (int position = _downCursor; position >= lowest && position <= LastPosition(); --position) {
        if (!_priced[position]->IsLoadable()) continue;
        _downCursor = position;
        return IssueLoad(_priced[position], reason);
    }
    SetPhase(PoolPhase::Idle, "down_exhausted");
}

void AdaptiveAdPool::IssueLoad(const Unit& unit, const std::string& reason) {
    // All of this is set before LoadAd, so an answer that comes inside that call finds its unit in
    // _inFlight and in Loading. Otherwise TryAcceptLoadingCallback would drop it and the slot
    // would stay taken.
    unit->State = UnitState::Loading;
    unit->RequestSeq = ++_requestCounter;
    unit->LoadingDeadline = _now + std::max(1, _settings.LoadingTimeoutSeconds);
    _inFlight = unit;
    Track("load_issued", {{"reason", reason},
                          {"format", _format},
                          {"ad_unit_id", unit->AdUnitId},
                          {"floor", unit->Floor},
                          {"phase", _phase},
                          {"base_index", _baseIndex},
                          {"request_seq", unit->RequestSeq}});
    _bridge->LoadAd(unit->AdUnitId);
}

AdaptiveAdPool::Unit AdaptiveAdPool::TryAcceptLoadingCallback(const std::string& adUnitId,
                                                              const std::string& callbackType) {
    Unit unit = _units.ValueOr(adUnitId);
    // The null test must stay first, as the last one reads the unit's State. A late answer for a
    // unit that Retire took out of _units ends here as a ghost.
    const char* objection = !unit                               ? "ghost_load_callback"
                            : !_inFlight                        ? "no_loading_callback"
                            : unit != _inFlight                 ? "stale_or_parallel_callback"
                            : unit->State != UnitState::Loading ? "unit_not_loading"
                                                                : nullptr;
    if (objection) {
        DropCallback(objection, adUnitId);
        return nullptr;
    }
    Track("callback_guard_pass",
          {{"type", callbackType}, {"format", _format}, {"ad_unit_id", adUnitId}, {"request_seq", unit->RequestSeq}});
    return unit;
}

void AdaptiveAdPool::HandleLoadSuccess(const std::string& adUnitId, double revenue, const std::string& networkName) {
    RefreshNow();
    const Unit unit = TryAcceptLoadingCallback(adUnitId, "load_success");
    if (!unit) return;
    if (!_bridge->IsAdReady(adUnitId)) return RejectUnconfirmedLoad(unit);

    revenue = GuardRevenue(*unit, revenue, networkName);
    // Must be empty before Schedule runs below, which would otherwise skip with loading_in_flight.
    _inFlight = nullptr;
    unit->State = UnitState::Loaded;
    unit->HasCache = true;
    unit->CachedRevenue = revenue;
    unit->CacheExpiresAt = _now + ResolveCacheTtlSeconds(networkName);
    _consecutiveFailedRounds = 0;
    _nextRecoveryAt = 0;

    unit->IsDefault ? AdvanceAfterDefaultLoad(revenue) : AdvanceAfterPricedLoad(unit, revenue);
    SyncReadyState("load_success");
    Track("callback_accepted", {{"type", "load_success"},
                                {"format", _format},
                                {"ad_unit_id", adUnitId},
                                {"revenue", revenue},
                                {"phase", _phase},
                                {"base_index", _baseIndex}});
    Schedule("load_success");
}

void AdaptiveAdPool::RejectUnconfirmedLoad(const Unit& unit) {
    Track(MaxLoadDesync, {{"format", _format},
                          {"ad_unit_id", unit->AdUnitId},
                          {"reported", "loaded"},
                          {"actual", "not_ready"},
                          {"verdict", "load_callback_not_ready"}});
    OnAnomalyDetected.Raise(MaxLoadDesync, unit->AdUnitId);
    ProcessLoadFailure(unit, MaxLoadDesync, -1, false);
}

/// Some networks keep their price to themselves; an ad that cleared a floor is worth at least that.
double AdaptiveAdPool::GuardRevenue(const AdUnitRuntime& unit, double revenue, const std::string& networkName) const {
    // The default unit has no floor to fall back on, so its revenue passes unchanged, even at
    // zero. A priced unit's floor is divided by the factor that ResolveBaseIndexFromDefaultRevenue
    // multiplies by, so that floors and revenues stay comparable.
    if (unit.IsDefault || revenue > 0) return revenue;
    const double corrected = unit.Floor / kImpressionsPerFloor;
    Track("revenue_guard_corrected", {{"format", _format},
                                      {"ad_unit_id", unit.AdUnitId},
                                      {"floor", unit.Floor},
                                      {"original_revenue", revenue},
                                      {"corrected_revenue", corrected},
                                      {"network", networkName},
                                      {"phase", _phase},
                                      {"base_index", _baseIndex}});
    return corrected;
}

// Finds the first rung whose floor is at least the revenue in floor terms, which needs a sorted
// ladder. With floors 5, 10 and 20, a value of 8 gives 1, and 25 gives the top rung, 2. An empty
// ladder gives -1.
int AdaptiveAdPool::ResolveBaseIndexFromDefaultRevenue(double revenue) const {
    for (int position = 0; position <= LastPosition(); ++position)
        if (_priced[position]->Floor >= revenue * kImpressionsPerFloor) return position;
    return LastPosition();
}

void AdaptiveAdPool::AdvanceAfterDefaultLoad(double revenue) {
    int index = ResolveBaseIndexFromDefaultRevenue(revenue);
    // While a priced unit holds an ad, a weaker default ad may not pull the base down. With none
    // cached, the base follows the new revenue either way.
    if (std::ranges::any_of(_priced, &AdUnitRuntime::HasCache)) index = std::max(index, _baseIndex);
    MoveBaseIndex(index, _baseIndex == -1 ? "default_load_success" : "default_reload_success", _default, revenue);
    if (_phase == PoolPhase::Init) SetPhase(PoolPhase::Up, "init_default_success");
}

void AdaptiveAdPool::AdvanceAfterPricedLoad(const Unit& unit, double revenue) {
    // A fill above the base lifts the base to that rung; one below leaves it alone. In Up the
    // phase stays, so Schedule goes on climbing from there.
    MoveBaseIndex(std::max(_baseIndex, PositionOf(unit)), "priced_load_success", unit, revenue);
    if (_phase == PoolPhase::Init) SetPhase(PoolPhase::Idle, "init_fallback_success");
    if (_phase == PoolPhase::Down) SetPhase(PoolPhase::Idle, "down_success");
}

void AdaptiveAdPool::HandleLoadFailed(const std::string& adUnitId, int errorCode,
                                      const std::optional<std::string>& message) {
    RefreshNow();
    if (const Unit unit = TryAcceptLoadingCallback(adUnitId, "load_failed"))
        ProcessLoadFailure(unit, message.value_or(UnknownError), errorCode, false);
}

// By value: the caller may pass `_inFlight`, which this clears first.
void AdaptiveAdPool::ProcessLoadFailure(Unit unit, const std::string& message, int errorCode, bool timedOut) {
    _inFlight = nullptr;
    unit->DropCache(timedOut ? UnitState::Timeout : UnitState::Failed);
    if (!unit->IsDefault) RetreatAfterPricedFailure(unit);
    SyncReadyState(timedOut ? "load_timeout" : "load_failed");
    const std::string type = timedOut ? "timeout" : "load_failed";
    Track(timedOut ? "unit_timeout" : "callback_accepted", {{"type", type},
                                                            {"format", _format},
                                                            {"ad_unit_id", unit->AdUnitId},
                                                            {"error_code", errorCode},
                                                            {"error", message},
                                                            {"phase", _phase},
                                                            {"base_index", _baseIndex}});
    Schedule(type);
}

// Goes on from the rung below the failed one. In Up with base 2, a failure at 2 moves the base to
// 1 and descends from 1; a failure at 4 keeps the base and descends from 3. Requiring a base of 0
// or more stops a unit off the ladder, at position -1, from matching an unset base.
void AdaptiveAdPool::RetreatAfterPricedFailure(const Unit& unit) {
    const int below = PositionOf(unit) - 1;
    const bool atBase = _baseIndex >= 0 && below + 1 == _baseIndex;
    if (_phase == PoolPhase::Down) {
        if (atBase) MoveBaseIndex(below, "priced_down_fail_at_base", unit, 0);
        _downCursor = below;
    } else if (_phase == PoolPhase::Up) {
        if (atBase) MoveBaseIndex(below, "priced_up_fail_at_base", unit, 0);
        EnterDown(below, atBase ? "up_fail_at_base" : "up_fail_above_base");
    } else if (_phase == PoolPhase::Init) {
        SetPhase(PoolPhase::Idle, "init_fallback_failed");
    }
}

/// A pool that rests with nothing to show tries again, waiting twice as long after every fruitless round.
void AdaptiveAdPool::RecoverIdleStall() {
    if (_phase != PoolPhase::Idle || _inFlight || _now < _nextRecoveryAt) return;
    if (_default->HasCache || std::ranges::any_of(_priced, &AdUnitRuntime::HasCache)) return;
    SetPhase(PoolPhase::Up, "idle_stall_recovery");
    Schedule("idle_stall_recovery");
    // The delays run 30, 60, 120, 240 and 480 seconds, then stay at 600. HandleLoadSuccess zeroes
    // both the count and the time, so the first stall after an ad is retried without a wait.
    const double delay = std::ldexp(RecoveryBaseDelaySeconds, _consecutiveFailedRounds++);
    _nextRecoveryAt = _now + std::min(delay, RecoveryMaxDelaySeconds);
}

}  // namespace nuvora::Plexora::Adaptive
