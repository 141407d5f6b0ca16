/// The only code of the ad engine that talks to the mediation service. It passes commands on unchanged, turns the
/// service's reports into the core's events, and keeps no state of any ad.
#pragma once

#include "ads/pool/max_sdk_adapter_interface.h"
#include "platform/services/mediation.h"

namespace nuvora::Plexora::Adaptive {

class MaxSdkAdapter final : public IMaxSdkAdapter {
public:
    void InitializeSdk() override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;

    void LoadRewarded(const std::string& adUnitId) override;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    static Mediation::ViewPosition ToMaxAdViewPosition(BannerPosition position);

private:
    void HandleSdkInitialized(const Mediation::Configuration& configuration);
    void HandleReport(const Mediation::Report& report);

    bool _subscribed = false;
};

}  // namespace nuvora::Plexora::Adaptive
