/*
 * Stops enumeration values without a known name from crossing the facade, by overloads for single
 * values and for the structures that carry them. The structures are checked field by field through
 * the single-value overloads.
 */
#include "ads/facade/checked_values.h"

namespace nuvora::Orvanta::AdEngine {
namespace {

template <class E>
E Known(E value, const char* parameter, const char* message) {
    // A number that matches no enumerator has an empty name, which is what marks it as unknown.
    if (EnumName(value).empty()) throw ArgumentError(message, parameter);
    return value;
}

}  // namespace

AdFormat Checked(AdFormat format) { return Known(format, "format", "Unknown ad format."); }

BannerPosition Checked(BannerPosition position) { return Known(position, "position", "Unknown banner position."); }

PoolPhase Checked(PoolPhase phase) { return Known(phase, "phase", "Unknown pool phase."); }

UnitState Checked(UnitState state) { return Known(state, "state", "Unknown unit state."); }

const AdInfo& Checked(const AdInfo& info) {
    Checked(info.Format);
    return info;
}

const AdRevenueInfo& Checked(const AdRevenueInfo& info) {
    Checked(info.Format);
    Checked(info.Phase);
    return info;
}

// The first unknown value throws, so later fields are not looked at. The result is the argument
// itself, not a copy.
const PoolSnapshot& Checked(const PoolSnapshot& snapshot) {
    for (const UnitSnapshot& unit : snapshot.Units) Checked(unit.State);
    Checked(snapshot.Format);
    Checked(snapshot.Phase);
    return snapshot;
}

}  // namespace nuvora::Orvanta::AdEngine
