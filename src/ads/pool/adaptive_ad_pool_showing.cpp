/*
 * Shows the cached ad that earns most and tidies up after it. TryShow asks the bridge about each
 * candidate, drops those it no longer holds, and passes the first good one to StartShow.
 * HandleShowCompleted later clears the used ad, wakes an idle pool or removes a zombie, and calls
 * Schedule to refill.
 */
#include <algorithm>

#include "ads/pool/adaptive_ad_pool.h"

namespace nuvora::Plexora::Adaptive {

bool AdaptiveAdPool::TryShow(const std::string& placement, const std::string& customData) {
    CatchUp("try_show_precheck");
    std::vector<Unit> candidates = EnumerateCachedUnits();
    std::erase_if(candidates, [](const Unit& unit) { return !unit->IsShowable(); });
    std::ranges::stable_sort(candidates, std::greater(), &AdUnitRuntime::CachedRevenue);
    // The list holds shared handles, so the units outlive whatever the anomaly handlers do
    // meanwhile. True means that an ad was handed to the bridge; how the show went comes through
    // HandleShowCompleted.
    for (const Unit& unit : candidates) {
        if (_bridge->IsAdReady(unit->AdUnitId)) {
            StartShow(*unit, placement, customData);
            return true;
        }
        DropMissingAd(*unit);
    }
    return false;
}

void AdaptiveAdPool::DropMissingAd(AdUnitRuntime& unit) {
    unit.DropCache(UnitState::Idle);
    SyncReadyState("cache_desync");
    Track("cache_desync",
          {{"format", _format}, {"ad_unit_id", unit.AdUnitId}, {"reported", "loaded"}, {"actual", "not_ready"}});
    OnAnomalyDetected.Raise("cache_desync", unit.AdUnitId);
}

void AdaptiveAdPool::StartShow(AdUnitRuntime& unit, const std::string& placement, const std::string& customData) {
    unit.ShowPlacement = placement;
    // Set before ShowAd, because HandleShowCompleted drops an answer for a unit that is not
    // showing.
    unit.State = UnitState::Showing;
    unit.ShowStartedAt = _now;
    SyncReadyState("show_attempt");
    Track("show_attempt", {{"format", _format},
                           {"ad_unit_id", unit.AdUnitId},
                           {"revenue", unit.CachedRevenue},
                           {"placement", placement},
                           {"phase", _phase},
                           {"base_index", _baseIndex}});
    _bridge->ShowAd(unit.AdUnitId, placement, customData);
}

void AdaptiveAdPool::HandleShowCompleted(const std::string& adUnitId, bool success,
                                         const std::optional<std::string>& error) {
    RefreshNow();
    const Unit unit = _units.ValueOr(adUnitId);
    if (!unit) return DropCallback("ghost_show_callback", adUnitId);
    if (!unit->IsShowing()) return DropCallback("unexpected_show_callback", adUnitId);

    // The ad counts as used up after a failed show too, so the unit does not offer it again.
    unit->DropCache(UnitState::Idle);
    unit->ShowStartedAt = 0;
    const std::string errorText = success ? "" : error.value_or(UnknownError);
    success ? OnAdShown.Raise(adUnitId) : OnAdShowFailed.Raise(adUnitId, errorText);

    const std::string reason = unit->IsDefault ? "shown_default" : "shown_priced";
    if (unit->IsZombie) {
        RemoveZombie(unit);
    } else if (_phase == PoolPhase::Idle) {
        SetPhase(PoolPhase::Up, reason);
    }
    SyncReadyState(success ? "show_completed_success" : "show_completed_fail");
    Track(success ? "show_success" : "show_fail", {{"format", _format},
                                                   {"ad_unit_id", adUnitId},
                                                   {"phase", _phase},
                                                   {"base_index", _baseIndex},
                                                   {"error", errorText}});
    Schedule(reason);
}

void AdaptiveAdPool::RemoveZombie(const Unit& unit) {
    // A former default unit that became a zombie is not on the ladder, and then the base stays
    // put.
    if (const int position = PositionOf(unit); position >= 0) {
        std::erase(_priced, unit);
        // Keeps the base on its rung: with base 3, losing rung 1 gives 2. Losing rung 3 itself
        // leaves 3, now the next dearer unit, or the new top if there is none.
        _baseIndex = position < _baseIndex ? _baseIndex - 1 : std::min(_baseIndex, LastPosition());
    }
    _units.erase(unit->AdUnitId);
    Track("zombie_cleaned", {{"format", _format}, {"ad_unit_id", unit->AdUnitId}, {"base_index", _baseIndex}});
}

/// Only reports: a player may leave an ad open for as long as they like.
void AdaptiveAdPool::ReportLongShows() {
    // Collected first, so that a handler that changes _units cannot upset the walk over it.
    // Restarting ShowStartedAt makes a long show report once per timeout, not on every call.
    std::vector<Unit> overdue;
    for (const auto& [id, unit] : _units)
        if (unit->IsShowing() && _now - unit->ShowStartedAt >= std::max(1, _settings.ShowingTimeoutSeconds))
            overdue.push_back(unit);
    for (const Unit& unit : overdue) {
        unit->ShowStartedAt = _now;
        TrackUnit("show_timeout", *unit);
        OnAnomalyDetected.Raise("show_timeout", unit->AdUnitId);
    }
}

}  // namespace nuvora::Plexora::Adaptive
