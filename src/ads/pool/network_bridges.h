/// Give each pool the adapter's operations for its own format.
#pragma once

#include <memory>

#include "ads/pool/max_sdk_adapter_interface.h"
#include "ads/pool/pool_interfaces.h"

namespace nuvora::Plexora::Adaptive {

// Takes the three adapter methods as template arguments, so one class serves both full-screen
// formats and a method with the wrong signature fails to compile. LoadAd("u1") on a RewardedBridge
// becomes LoadRewarded("u1") on the adapter.
template <auto Load, auto Show, auto IsReady>
class AdapterBridge final : public IAdNetworkBridge {
public:
    explicit AdapterBridge(std::shared_ptr<IMaxSdkAdapter> adapter) : _adapter(std::move(adapter)) {}

    // std::invoke dereferences the shared pointer itself, so the adapter must not be null.
    void LoadAd(const std::string& adUnitId) override { std::invoke(Load, _adapter, adUnitId); }
    void ShowAd(const std::string& adUnitId, const std::string& placement, const std::string& customData) override {
        std::invoke(Show, _adapter, adUnitId, placement, customData);
    }
    bool IsAdReady(const std::string& adUnitId) override { return std::invoke(IsReady, _adapter, adUnitId); }

private:
    // Shared ownership keeps the adapter alive for as long as a bridge uses it.
    std::shared_ptr<IMaxSdkAdapter> _adapter;
};

using RewardedBridge =
    AdapterBridge<&IMaxSdkAdapter::LoadRewarded, &IMaxSdkAdapter::ShowRewarded, &IMaxSdkAdapter::IsRewardedAdReady>;
using InterstitialBridge = AdapterBridge<&IMaxSdkAdapter::LoadInterstitial, &IMaxSdkAdapter::ShowInterstitial,
                                         &IMaxSdkAdapter::IsInterstitialReady>;

}  // namespace nuvora::Plexora::Adaptive
