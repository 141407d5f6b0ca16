/*
 * Swaps the unit list under a running pool. PatchConfig settles the default unit first, then drops
 * unlisted units, then places and sorts the priced ones, and at last finds the base index again on
 * the new ladder. A unit that is showing outlives its removal as a zombie until its show
 * completes.
 */
#include <algorithm>
#include <utility>

#include "ads/pool/adaptive_ad_pool.h"
#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {

void AdaptiveAdPool::PatchConfig(const std::vector<AdUnitConfig>& units) {
    if (units.empty()) return;
    Floors floors;
    for (const AdUnitConfig& unit : units)
        if (!IsBlank(unit.AdUnitId)) floors[unit.AdUnitId] = unit.Floor;
    // Both are taken before the ladder changes: the old list to tell new units from kept ones, the
    // anchor because _baseIndex means nothing once rungs move.
    const std::vector<Unit> pricedBefore = _priced;
    const Unit anchor = _baseIndex >= 0 && _baseIndex <= LastPosition() ? _priced[_baseIndex] : nullptr;
    const double anchorFloor = anchor ? anchor->Floor : 0;

    ReplaceDefault(floors);
    DropUnlisted(floors);
    PlaceListed(floors);
    if (anchor) _baseIndex = AnchorPosition(anchor, anchorFloor);
    _downCursor = std::min(_downCursor, LastPosition());

    const auto isNewWork = [&](const Unit& unit) {
        return unit->IsLoadable() && !std::ranges::count(pricedBefore, unit);
    };
    if (_phase == PoolPhase::Idle && std::ranges::any_of(_priced, isNewWork))
        SetPhase(PoolPhase::Up, "config_patched_wakeup");
    Track(
        "config_patched",
        {{"format", _format}, {"phase", _phase}, {"base_index", _baseIndex}, {"unit_count", std::ssize(_priced) + 1}});
    SyncReadyState("config_patched");
    Schedule("config_patched");
}

void AdaptiveAdPool::ReplaceDefault(const Floors& floors) {
    const auto entry = std::ranges::find_if(floors, [](const auto& named) { return named.second <= 0; });
    if (entry == floors.end() || entry->first == _default->AdUnitId) return;

    const Unit old =
        std::exchange(_default, HandlesAdUnit(entry->first) ? _units.at(entry->first) : AddUnit(entry->first, 0));
    // The new default may have been a priced unit, and it must not stand on the ladder as well.
    std::erase(_priced, _default);
    _default->Floor = 0;
    _default->IsDefault = true;
    _default->IsZombie = false;

    old->IsDefault = false;
    floors.ValueOr(old->AdUnitId) > 0 ? _priced.push_back(old) : Retire(old);
}

void AdaptiveAdPool::DropUnlisted(const Floors& floors) {
    // Walks a copy, because Retire erases from _priced.
    for (const Unit& unit : std::vector(_priced)) {
        unit->IsZombie = false;
        if (!floors.contains(unit->AdUnitId)) Retire(unit);
    }
}

/// Puts every unit with a price on the ladder: those already there, new ones, and a former default unit that was
/// about to leave.
void AdaptiveAdPool::PlaceListed(const Floors& floors) {
    for (const auto& [id, floor] : floors) {
        if (floor <= 0 || id == _default->AdUnitId) continue;
        const Unit unit = HandlesAdUnit(id) ? _units.at(id) : AddUnit(id, floor);
        unit->Floor = floor;
        unit->IsZombie = false;
        if (PositionOf(unit) < 0) _priced.push_back(unit);
    }
    std::ranges::stable_sort(_priced, {}, &AdUnitRuntime::Floor);
}

// A showing unit stays in _units so that HandleShowCompleted can still find it. The argument is
// read after both erases, so pass a handle of your own, not an element of either container. Giving
// up _inFlight lets Schedule load another unit.
void AdaptiveAdPool::Retire(const Unit& unit) {
    unit->IsZombie = unit->IsShowing();
    if (unit->IsZombie) return;
    std::erase(_priced, unit);
    _units.erase(unit->AdUnitId);
    if (_inFlight == unit) _inFlight = nullptr;
}

/// Where the unit that was at the base index stands now, or else the highest rung that is no dearer than it was.
int AdaptiveAdPool::AnchorPosition(const Unit& anchor, double anchorFloor) const {
    if (const int position = PositionOf(anchor); position >= 0) return position;
    // Needs the ladder sorted. With floors 5, 10 and 20, a lost anchor at 12 gives 1, and one at 3
    // gives -1.
    return static_cast<int>(std::ranges::upper_bound(_priced, anchorFloor, {}, &AdUnitRuntime::Floor) -
                            _priced.begin()) -
           1;
}

}  // namespace nuvora::Plexora::Adaptive
