/// The ad engine as the game sees it. It gives the core its mediation adapter and its platform, and passes the rest
/// through in both directions.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/facade/ad_engine_types.h"

namespace nuvora::Plexora::Adaptive {
class MaxAdaptivePlugin;
}

namespace nuvora::Orvanta::AdEngine {

class AdaptiveAdPoolAdapter;

class MaxAdaptivePlugin final : public Object, public AdEngineEvents {
public:
    static MaxAdaptivePlugin& Instance();
    ~MaxAdaptivePlugin() override;

    /// These throw once the engine is starting or has started.
    MaxAdaptivePlugin& SetLoadingTimeout(int seconds);
    MaxAdaptivePlugin& SetShowingTimeout(int seconds);
    MaxAdaptivePlugin& SetRefreshCooldown(int seconds);
    MaxAdaptivePlugin& SetRewardedCacheCap(int cap);
    MaxAdaptivePlugin& SetInterstitialCacheCap(int cap);

    /// The outcome comes later, through `OnInitialized`.
    void Initialize(const std::string& endpoint, const std::string& hmacSecret, const std::vector<AesKeyEntry>& aesKeys,
                    const std::vector<FallbackAdUnit>& fallbackRewarded,
                    const std::vector<FallbackAdUnit>& fallbackInterstitial);
    /// The options' platform and bundle id are not used.
    void Initialize(const MaxAdaptiveInitOptions& options);
    bool IsInitialized() const;

    /// For the full-screen formats.
    bool IsReady(AdFormat format);
    /// True when a show was started.
    bool TryShow(AdFormat format, const std::string& placement, const std::string& customData = "");
    /// Empty while the format has no pool.
    Ref<IAdaptiveAdPool> GetPool(AdFormat format);

    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    std::shared_ptr<const RefreshTask> ForceRefreshConfig();
    /// Refreshes at most once in a cooldown.
    std::shared_ptr<const RefreshTask> RefreshConfigIfNeeded();
    IntegrationReport VerifyIntegration() const;

private:
    MaxAdaptivePlugin();

    void BindInnerEvents();
    void BindExternalAdapterIfNeeded();
    bool PassRefreshGate();

    Plexora::Adaptive::MaxAdaptivePlugin& _inner;

    std::mutex _poolGate;
    std::map<AdFormat, std::unique_ptr<AdaptiveAdPoolAdapter>> _poolAdapters;

    std::mutex _refreshGate;
    int _refreshCooldownSeconds = MaxAdaptiveInitOptions().RefreshCooldownSeconds;
    int64_t _nextRefreshIfNeededUtc = 0;
};

}  // namespace nuvora::Orvanta::AdEngine
