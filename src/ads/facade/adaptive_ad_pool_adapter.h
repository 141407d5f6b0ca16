/// One of the core's pools, as the facade hands it out.
#pragma once

#include "ads/facade/ad_engine_types.h"

namespace nuvora::Orvanta::AdEngine {

class AdaptiveAdPoolAdapter final : public IAdaptiveAdPool {
public:
    explicit AdaptiveAdPoolAdapter(Ref<IAdaptiveAdPool> inner);

    bool IsReady() override;
    bool TryShow(const std::string& placement, const std::string& customData) override;
    PoolSnapshot TakeSnapshot() override;

    bool Wraps(const Ref<IAdaptiveAdPool>& pool) const { return _inner.Get() == pool.Get(); }

private:
    Ref<IAdaptiveAdPool> _inner;
};

}  // namespace nuvora::Orvanta::AdEngine
