/*
 * Forwards the game's calls to the core's single plugin and relays the core's events back,
 * checking enumeration values in both directions. `Initialize` hands the core its platform and a
 * mediation adapter before it starts it, and settings have to be made before that. The facade
 * itself keeps only the pool adapters and the refresh cooldown, each behind its own mutex.
 */
#include "ads/facade/max_adaptive_plugin.h"

#include <algorithm>

#include "ads/facade/adaptive_ad_pool_adapter.h"
#include "ads/facade/checked_values.h"
#include "ads/facade/max_sdk_adapter.h"
#include "ads/pool/max_adaptive_plugin.h"
#include "platform/log.h"
#include "platform/wall_clock.h"

namespace nuvora::Orvanta::AdEngine {

MaxAdaptivePlugin& MaxAdaptivePlugin::Instance() {
    // Made on the first call and never deleted, so the relays that point to it stay valid until
    // the process ends.
    static auto* const instance = new MaxAdaptivePlugin;
    return *instance;
}

MaxAdaptivePlugin::MaxAdaptivePlugin() : _inner(Plexora::Adaptive::MaxAdaptivePlugin::Instance()) { BindInnerEvents(); }

// Defined here because the header only declares `AdaptiveAdPoolAdapter`, and destroying the map's
// `unique_ptr` values needs the complete type.
MaxAdaptivePlugin::~MaxAdaptivePlugin() = default;

void MaxAdaptivePlugin::BindInnerEvents() {
    using Events = AdEngineEvents;
    // Each pointer to member names the same event on the core and on this object, and the fold
    // joins the two. An event missing from the list below never reaches the facade's listeners.
    const auto relay = [this](auto... event) { (Relay(this, _inner.*event, this->*event), ...); };
    relay(&Events::OnInitialized, &Events::OnConfigUpdated, &Events::OnTelemetryEvent, &Events::OnPoolPhaseChanged,
          &Events::OnAnomalyDetected, &Events::OnAdReadyChanged, &Events::OnAdLoaded, &Events::OnAdLoadFailed,
          &Events::OnAdDisplayed, &Events::OnAdDisplayFailed, &Events::OnAdUnitDisplayFailed, &Events::OnAdHidden,
          &Events::OnAdClicked, &Events::OnAdRewardReceived, &Events::OnAdRevenuePaid);
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetLoadingTimeout(int seconds) {
    _inner.SetLoadingTimeout(seconds);
    return *this;
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetShowingTimeout(int seconds) {
    _inner.SetShowingTimeout(seconds);
    return *this;
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetRefreshCooldown(int seconds) {
    {
        // The lock covers only the facade's own fields and is released before the core is called.
        const std::lock_guard lock(_refreshGate);
        _refreshCooldownSeconds = std::max(0, seconds);
        // Lets the next `RefreshConfigIfNeeded` through, whatever an earlier cooldown had set.
        _nextRefreshIfNeededUtc = 0;
    }
    _inner.SetRefreshCooldown(seconds);
    return *this;
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetRewardedCacheCap(int cap) {
    _inner.SetRewardedCacheCap(cap);
    return *this;
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetInterstitialCacheCap(int cap) {
    _inner.SetInterstitialCacheCap(cap);
    return *this;
}

void MaxAdaptivePlugin::Initialize(const std::string& endpoint, const std::string& hmacSecret,
                                   const std::vector<AesKeyEntry>& aesKeys,
                                   const std::vector<FallbackAdUnit>& fallbackRewarded,
                                   const std::vector<FallbackAdUnit>& fallbackInterstitial) {
    // This refuses while the core is running, so it comes first: a running core must keep the adapter it listens to.
    _inner.SetPlatformOverride("android");
    BindExternalAdapterIfNeeded();
    _inner.Initialize(endpoint, hmacSecret, aesKeys, fallbackRewarded, fallbackInterstitial);
}

void MaxAdaptivePlugin::Initialize(const MaxAdaptiveInitOptions& options) {
    // The chain fixes the order: every setting is made before `Initialize` starts the core.
    SetLoadingTimeout(options.LoadingTimeoutSeconds)
        .SetShowingTimeout(options.ShowingTimeoutSeconds)
        .SetRefreshCooldown(options.RefreshCooldownSeconds)
        .SetRewardedCacheCap(options.RewardedCacheCap)
        .SetInterstitialCacheCap(options.InterstitialCacheCap)
        .Initialize(options.Endpoint, options.HmacSecret, options.AesKeys, options.FallbackRewarded,
                    options.FallbackInterstitial);
}

void MaxAdaptivePlugin::BindExternalAdapterIfNeeded() {
    // Each call makes a new adapter, which does not listen to the mediation service until its own
    // `InitializeSdk` runs.
    _inner.SetSdkAdapter(std::make_shared<Plexora::Adaptive::MaxSdkAdapter>());
    Log::Info("[OAAdEngine] Bound MAX adapter via SetSdkAdapter.");
}

bool MaxAdaptivePlugin::IsInitialized() const { return _inner.IsInitialized(); }

// An unknown format throws here, before the core sees it.
bool MaxAdaptivePlugin::IsReady(AdFormat format) { return _inner.IsReady(Checked(format)); }

bool MaxAdaptivePlugin::TryShow(AdFormat format, const std::string& placement, const std::string& customData) {
    return _inner.TryShow(Checked(format), placement, customData);
}

Ref<IAdaptiveAdPool> MaxAdaptivePlugin::GetPool(AdFormat format) {
    const Ref<IAdaptiveAdPool> pool = _inner.GetPool(Checked(format));
    if (!pool) return nullptr;
    const std::lock_guard lock(_poolGate);
    // The same core pool gives the same adapter each time, so listeners added to it persist. When
    // the core has a different pool, the old adapter is destroyed along with its listeners, and
    // callers have to fetch the pool and subscribe again.
    auto& adapter = _poolAdapters[format];
    if (!adapter || !adapter->Wraps(pool)) adapter = std::make_unique<AdaptiveAdPoolAdapter>(pool);
    // The map stays the owner of the adapter.
    return adapter.get();
}

void MaxAdaptivePlugin::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    _inner.CreateBanner(adUnitId, Checked(position));
}

void MaxAdaptivePlugin::ShowBanner() { _inner.ShowBanner(); }

void MaxAdaptivePlugin::HideBanner() { _inner.HideBanner(); }

void MaxAdaptivePlugin::DestroyBanner() { _inner.DestroyBanner(); }

std::shared_ptr<const RefreshTask> MaxAdaptivePlugin::ForceRefreshConfig() { return _inner.ForceRefreshConfig(); }

std::shared_ptr<const RefreshTask> MaxAdaptivePlugin::RefreshConfigIfNeeded() {
    // Within the cooldown the caller gets an already completed task and the core is not asked.
    // `ForceRefreshConfig` neither consults nor restarts the cooldown.
    return PassRefreshGate() ? ForceRefreshConfig() : RefreshTask::Completed();
}

bool MaxAdaptivePlugin::PassRefreshGate() {
    // Test and update share one lock, so of several callers at the same moment only one passes.
    const std::lock_guard lock(_refreshGate);
    const int64_t now = WallClock::NowSeconds();
    // With a cooldown of 300, a pass at 1000 sets the next time to 1300: 1299 is refused and 1300
    // passes. A cooldown of 0 lets every call through.
    if (_refreshCooldownSeconds > 0 && now < _nextRefreshIfNeededUtc) return false;
    // Counted from the moment of passing, not from the refresh's outcome, so a refresh that fails
    // uses up the cooldown too.
    _nextRefreshIfNeededUtc = now + _refreshCooldownSeconds;
    return true;
}

IntegrationReport MaxAdaptivePlugin::VerifyIntegration() const { return _inner.VerifyIntegration(); }

}  // namespace nuvora::Orvanta::AdEngine
