/// `Checked` returns its argument, and throws `ArgumentError` when it is or holds a number that its enumeration lacks.
#pragma once

#include "ads/facade/ad_engine_types.h"

namespace nuvora::Orvanta::AdEngine {

AdFormat Checked(AdFormat format);
BannerPosition Checked(BannerPosition position);
PoolPhase Checked(PoolPhase phase);
UnitState Checked(UnitState state);
const AdInfo& Checked(const AdInfo& info);
const AdRevenueInfo& Checked(const AdRevenueInfo& info);
const PoolSnapshot& Checked(const PoolSnapshot& snapshot);

template <class T>
const T& Checked(const T& nothingToCheck) {
    return nothingToCheck;
}

/// Raises `to`, which belongs to `owner`, whenever `from` is raised.
template <class... Args>
void Relay(Object* owner, Event<Args...>& from, Event<Args...>& to) {
    from.Add(owner, [&to](Args... args) {
        if (!to.Empty()) to.Raise(Checked(args)...);
    });
}

}  // namespace nuvora::Orvanta::AdEngine
