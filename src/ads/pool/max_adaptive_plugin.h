/// The ad engine's core. It starts the mediation service, builds a pool for each full-screen format from the local
/// units and then from the remote ones, keeps those fresh, and routes the service's callbacks to the pools.
/// Banners pass straight through.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ads/config/resolved_config.h"
#include "ads/pool/ad_engine_events.h"
#include "ads/pool/init_options.h"
#include "ads/pool/integration_report.h"
#include "ads/pool/max_sdk_adapter_interface.h"
#include "ads/pool/pool_interfaces.h"
#include "ads/pool/refresh_task.h"

namespace nuvora::Plexora::Adaptive {

class AdaptiveAdPool;
class ConfigManager;
class MaxAdaptiveRuntimeDriver;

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
    /// "ios" or "android", for the next `Initialize` only.
    MaxAdaptivePlugin& SetPlatformOverride(const std::string& platform);

    MaxAdaptivePlugin& SetSdkAdapter(std::shared_ptr<IMaxSdkAdapter> adapter);

    /// The outcome comes later, through `OnInitialized`.
    void Initialize(const std::string& endpoint, const std::string& hmacSecret, const std::vector<AesKeyEntry>& aesKeys,
                    const std::vector<FallbackAdUnit>& fallbackRewarded,
                    const std::vector<FallbackAdUnit>& fallbackInterstitial);
    bool IsInitialized() const { return _isInitialized; }

    bool IsReady(AdFormat format);
    bool TryShow(AdFormat format, const std::string& placement, const std::string& customData);
    /// Empty while the format has no pool.
    Ref<IAdaptiveAdPool> GetPool(AdFormat format) const;

    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    std::shared_ptr<const RefreshTask> ForceRefreshConfig();
    IntegrationReport VerifyIntegration() const;

private:
    using RefreshDone = std::function<void(const std::optional<std::string>& error)>;

    MaxAdaptivePlugin();

    // Start-up, queries and banners: max_adaptive_plugin.cpp.
    MaxAdaptivePlugin& Set(int& setting, int value, int least);
    void EnsureMutable() const;
    void ResetState();
    void CreateServices();
    void HandleSdkInitialized(const SdkInitInfo& info);
    void ConcludeFirstRefresh(bool hasFallback, const std::optional<std::string>& error);
    void BecomeReady();
    void HandleTick();
    void Post(Action step);
    AdaptiveAdPool* PoolOf(AdFormat format) const;
    bool HasBanner() const;
    void TrackTelemetry(const std::string& name, const TelemetryFields& fields = {});
    void HandleTelemetryTracked(const std::string& name, const TelemetryFields& fields);
    void EmitAnomaly(const std::string& type, const std::string& detail);

    // Configuration: max_adaptive_plugin_config.cpp.
    std::shared_ptr<const RefreshTask> StartRefreshUnlessOngoing();
    void RefreshConfigAsync(bool notifyUpdated, RefreshDone done);
    std::optional<std::string> TryApply(const ResolvedConfig& config, bool notifyUpdated);
    void ApplyResolvedConfig(const ResolvedConfig& config, bool notifyUpdated);
    void SetExtraParameter(const std::string& key, const std::string& value);
    void PatchOrBuild(AdFormat format, std::unique_ptr<AdaptiveAdPool>& pool, const std::vector<AdUnitConfig>& units);
    std::unique_ptr<AdaptiveAdPool> BuildPool(AdFormat format, const std::vector<AdUnitConfig>& units);
    std::unique_ptr<IAdNetworkBridge> BuildBridge(AdFormat format) const;

    // The adapter's callbacks: max_adaptive_plugin_callbacks.cpp.
    void SubscribeAdapter();
    AdaptiveAdPool* Route(AdFormat format, const std::string& adUnitId);
    void HandleLoadSuccess(const AdLoadSuccessInfo& info);
    void HandleLoadFailure(const AdLoadFailureInfo& info);
    void HandleShowCompletion(const AdShowCompletionInfo& info);
    void HandleAdDisplayed(const AdDisplayedInfo& info);
    void HandleAdClicked(const AdClickedInfo& info);
    void HandleAdRewardReceived(const AdRewardReceivedInfo& info);
    void HandleAdRevenuePaid(const AdRevenuePaidInfo& info);
    void HandleMaxCallbackTrace(const MaxCallbackTraceInfo& info);

    MaxAdaptiveInitOptions _options;
    std::string _platformOverride;
    std::shared_ptr<IAdaptiveTelemetry> _telemetry;
    std::shared_ptr<IMaxSdkAdapter> _sdkAdapter;
    std::shared_ptr<ConfigManager> _configManager;
    Ref<MaxAdaptiveRuntimeDriver> _driver;
    std::unique_ptr<AdaptiveAdPool> _rewardedPoolCore;
    std::unique_ptr<AdaptiveAdPool> _interstitialPoolCore;
    /// Owns every listener and posted step of one initialisation, so that starting over ends them all.
    std::unique_ptr<Object> _run;

    std::string _countryCode;
    std::string _expectedBannerAdUnitId;
    std::string _activeBannerAdUnitId;
    bool _sawSdkInitialized = false;
    bool _isInitialized = false;
    bool _isInitializing = false;
    std::map<std::string, int> _anomalyCounts;

    std::mutex _refreshLock;
    std::shared_ptr<RefreshTask> _ongoingRefreshTask;
    int64_t _nextRefreshUtc = 0;

    /// Fetches report from background threads.
    mutable std::mutex _telemetryLock;
    std::set<std::string> _seenTelemetryEvents;
};

}  // namespace nuvora::Plexora::Adaptive
