/*
 * Puts a core pool behind the same interface for the facade's callers: calls go inward, and the
 * pool's events are raised again on the adapter with their arguments checked.
 */
#include "ads/facade/adaptive_ad_pool_adapter.h"

#include "ads/facade/checked_values.h"

namespace nuvora::Orvanta::AdEngine {

AdaptiveAdPoolAdapter::AdaptiveAdPoolAdapter(Ref<IAdaptiveAdPool> inner) : _inner(std::move(inner)) {
    // Has to precede the relays, which reach through `_inner`.
    if (!_inner) throw ArgumentError("inner is required.", "inner");
    Relay(this, _inner->OnAdShown, OnAdShown);
    Relay(this, _inner->OnAdShowFailed, OnAdShowFailed);
    Relay(this, _inner->OnReadyChanged, OnReadyChanged);
    Relay(this, _inner->OnPoolPhaseChanged, OnPoolPhaseChanged);
    Relay(this, _inner->OnAnomalyDetected, OnAnomalyDetected);
}

bool AdaptiveAdPoolAdapter::IsReady() { return _inner->IsReady(); }

bool AdaptiveAdPoolAdapter::TryShow(const std::string& placement, const std::string& customData) {
    return _inner->TryShow(placement, customData);
}

// `Checked` returns a reference to the temporary snapshot, which the return by value copies before
// it is gone.
PoolSnapshot AdaptiveAdPoolAdapter::TakeSnapshot() { return Checked(_inner->TakeSnapshot()); }

}  // namespace nuvora::Orvanta::AdEngine
