/*
 * Runs the ad engine behind one shared instance: settings, start-up, the two full-screen pools,
 * the banner and telemetry. Setters come first, then Initialize, which clears the last run, builds
 * the services and starts the SDK. HandleSdkInitialized then applies local units if there are any
 * and fetches the remote configuration. From there HandleTick drives the pools and the periodic
 * refresh. Deferred steps and the tick subscription are tied to _run, which each Initialize
 * replaces.
 */
#include "ads/pool/max_adaptive_plugin.h"

#include <algorithm>
#include <utility>

#include "ads/config/config_manager.h"
#include "ads/pool/adaptive_ad_pool.h"
#include "ads/pool/argument_error.h"
#include "ads/pool/max_adaptive_runtime_driver.h"
#include "base/strings.h"
#include "platform/app_info.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/wall_clock.h"

namespace nuvora::Plexora::Adaptive {
namespace {

void ValidateInitializeArgs(const std::string& endpoint, const std::string& hmacSecret,
                            const std::vector<AesKeyEntry>& aesKeys) {
    if (IsBlank(endpoint)) throw std::invalid_argument("endpoint is required.");
    if (IsBlank(hmacSecret)) throw std::invalid_argument("hmacSecret is required.");
    if (aesKeys.empty()) throw std::invalid_argument("aesKeys is required.");
}

// Takes its list by value, so the filtering does not touch the caller's units. A list of blank ids
// comes out empty and counts as no fallback.
std::vector<FallbackAdUnit> CloneFallbackList(std::vector<FallbackAdUnit> units) {
    std::erase_if(units, [](const FallbackAdUnit& unit) { return IsBlank(unit.AdUnitId); });
    return units;
}

}  // namespace

MaxAdaptivePlugin& MaxAdaptivePlugin::Instance() {
    // Never destroyed: a fetch may still report to it while the process ends.
    static auto* const instance = new MaxAdaptivePlugin;
    return *instance;
}

MaxAdaptivePlugin::MaxAdaptivePlugin() = default;
MaxAdaptivePlugin::~MaxAdaptivePlugin() = default;

MaxAdaptivePlugin& MaxAdaptivePlugin::SetLoadingTimeout(int seconds) {
    return Set(_options.LoadingTimeoutSeconds, seconds, 1);
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetShowingTimeout(int seconds) {
    return Set(_options.ShowingTimeoutSeconds, seconds, 1);
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetRefreshCooldown(int seconds) {
    return Set(_options.RefreshCooldownSeconds, seconds, 0);
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetRewardedCacheCap(int cap) { return Set(_options.RewardedCacheCap, cap, 0); }

MaxAdaptivePlugin& MaxAdaptivePlugin::SetInterstitialCacheCap(int cap) {
    return Set(_options.InterstitialCacheCap, cap, 0);
}

// Case and outer spaces do not matter, so " iOS " is taken as "ios". The override serves one
// Initialize, which empties it; without one the platform is "android".
MaxAdaptivePlugin& MaxAdaptivePlugin::SetPlatformOverride(const std::string& platform) {
    EnsureMutable();
    const std::string name = ToLower(Trim(platform));
    if (name != "ios" && name != "android") throw ArgumentError(R"(platform must be "ios" or "android".)", "platform");
    _platformOverride = name;
    return *this;
}

MaxAdaptivePlugin& MaxAdaptivePlugin::SetSdkAdapter(std::shared_ptr<IMaxSdkAdapter> adapter) {
    _sdkAdapter = std::move(adapter);
    return *this;
}

// Raises a value that is too low instead of refusing it: a loading timeout of 0 becomes 1, and a
// refresh cooldown of -5 becomes 0, which turns the refresh off.
MaxAdaptivePlugin& MaxAdaptivePlugin::Set(int& setting, int value, int least) {
    EnsureMutable();
    setting = std::max(least, value);
    return *this;
}

// A failed start lowers both flags, so settings can be changed again before another try.
void MaxAdaptivePlugin::EnsureMutable() const {
    if (_isInitializing || _isInitialized) throw std::logic_error("Set methods must be called before Initialize.");
}

void MaxAdaptivePlugin::Initialize(const std::string& endpoint, const std::string& hmacSecret,
                                   const std::vector<AesKeyEntry>& aesKeys,
                                   const std::vector<FallbackAdUnit>& fallbackRewarded,
                                   const std::vector<FallbackAdUnit>& fallbackInterstitial) {
    if (_isInitializing) return;
    // Checked before ResetState, so a bad argument throws while the engine's present state is
    // still whole.
    ValidateInitializeArgs(endpoint, hmacSecret, aesKeys);
    ResetState();

    _options.Endpoint = endpoint;
    _options.Platform = _platformOverride.empty() ? "android" : std::exchange(_platformOverride, "");
    _options.BundleId = IsBlank(AppInfo::Identifier()) ? "unknown.bundle" : AppInfo::Identifier();
    _options.HmacSecret = hmacSecret;
    _options.AesKeys = aesKeys;
    _options.FallbackRewarded = CloneFallbackList(fallbackRewarded);
    _options.FallbackInterstitial = CloneFallbackList(fallbackInterstitial);
    CreateServices();
    SubscribeAdapter();
    _driver->OnTick.Add(_run.get(), [this] { HandleTick(); });

    // Raised before the SDK starts, so that an answer inside that call finds the engine
    // initializing and a second Initialize returns at once.
    _isInitializing = true;
    TrackTelemetry("sdk_init_start", {{"platform", _options.Platform}, {"bundle", _options.BundleId}});
    _sdkAdapter->InitializeSdk();
}

// Replacing _run cuts off the steps and subscriptions that were bound to the previous run, before
// the pools they use are gone.
void MaxAdaptivePlugin::ResetState() {
    _run = std::make_unique<Object>();
    _rewardedPoolCore.reset();
    _interstitialPoolCore.reset();
    _configManager.reset();
    _countryCode = _expectedBannerAdUnitId = _activeBannerAdUnitId = "";
    _sawSdkInitialized = _isInitialized = _isInitializing = false;
    _nextRefreshUtc = 0;
    _anomalyCounts.clear();

    // Both locks are taken in one step, which rules out a deadlock with code that takes them in
    // another order. A refresh still under way is completed, not just forgotten.
    const std::scoped_lock lock(_refreshLock, _telemetryLock);
    if (_ongoingRefreshTask && !_ongoingRefreshTask->IsCompleted()) _ongoingRefreshTask->Complete(std::nullopt);
    _seenTelemetryEvents.clear();
}

// The order counts: the configuration manager is given both the telemetry and the driver's queue.
void MaxAdaptivePlugin::CreateServices() {
    _telemetry = std::make_shared<ForwardingTelemetry>(
        std::make_unique<EngineLogTelemetry>(), std::bind_front(&MaxAdaptivePlugin::HandleTelemetryTracked, this));
    _driver = &MaxAdaptiveRuntimeDriver::Instance();
    _configManager = std::make_shared<ConfigManager>(_options, _telemetry, _driver->Queue());
}

/// With local units the engine is ready at once, and the remote ones replace them when they come.
void MaxAdaptivePlugin::HandleSdkInitialized(const SdkInitInfo& info) {
    _countryCode = ConfigResolutionStrategy::NormalizeRequestedCountry(info.CountryCode);
    _sawSdkInitialized = true;
    TrackTelemetry("sdk_init_success", {{"country", _countryCode}});

    const bool hasFallback = !_options.FallbackRewarded.empty() || !_options.FallbackInterstitial.empty();
    if (hasFallback) {
        // Posted before the refresh starts, so the local units are queued ahead of whatever
        // ConcludeFirstRefresh posts.
        Post([this] {
            ApplyResolvedConfig(_configManager->BuildFallbackConfig(_countryCode), false);
            BecomeReady();
        });
    }
    RefreshConfigAsync(hasFallback, [this, hasFallback](const std::optional<std::string>& error) {
        Post([this, hasFallback, error] { ConcludeFirstRefresh(hasFallback, error); });
    });
}

// With local units the engine has already reported ready, so an error is just tracked and
// OnInitialized is not raised again. Without them this outcome decides the start: an error raises
// OnInitialized with false, success goes to BecomeReady.
void MaxAdaptivePlugin::ConcludeFirstRefresh(bool hasFallback, const std::optional<std::string>& error) {
    if (hasFallback) {
        if (error) TrackTelemetry("remote_config_failed", {{"error", *error}});
    } else if (error) {
        _isInitialized = _isInitializing = false;
        TrackTelemetry("sdk_init_fail", {{"error", *error}});
        OnInitialized.Raise(false, *error);
    } else {
        BecomeReady();
    }
}

// The flags change before the event, so a handler that calls IsReady or TryShow is not turned away
// as too early.
void MaxAdaptivePlugin::BecomeReady() {
    _isInitialized = true;
    _isInitializing = false;
    TrackTelemetry("integration_active");
    Log::Info("[MaxAdaptive] ═══ Adaptive scheduling ACTIVE ═══");
    OnInitialized.Raise(true, "");
}

void MaxAdaptivePlugin::HandleTick() {
    if (_rewardedPoolCore) _rewardedPoolCore->Tick();
    if (_interstitialPoolCore) _interstitialPoolCore->Tick();
    // ResetState leaves _nextRefreshUtc at 0, which counts as due. The pools tick whether or not a
    // refresh is due.
    if (_isInitialized && _options.RefreshCooldownSeconds > 0 && WallClock::NowSeconds() >= _nextRefreshUtc)
        StartRefreshUnlessOngoing();
}

void MaxAdaptivePlugin::Post(Action step) { _driver->Post(WhileAlive(_run.get(), std::move(step))); }

bool MaxAdaptivePlugin::IsReady(AdFormat format) {
    if (format == AdFormat::Banner) throw std::invalid_argument("AdFormat.Banner is not supported by IsReady.");
    return _isInitialized && PoolOf(format) && PoolOf(format)->IsReady();
}

// Gives false, not an error, before the engine is ready or when the format has no pool; a banner
// throws.
bool MaxAdaptivePlugin::TryShow(AdFormat format, const std::string& placement, const std::string& customData) {
    if (format == AdFormat::Banner) throw std::invalid_argument("AdFormat.Banner is not supported by TryShow.");
    return _isInitialized && PoolOf(format) && PoolOf(format)->TryShow(placement, customData);
}

Ref<IAdaptiveAdPool> MaxAdaptivePlugin::GetPool(AdFormat format) const { return PoolOf(format); }

AdaptiveAdPool* MaxAdaptivePlugin::PoolOf(AdFormat format) const {
    if (!_driver) return nullptr;  // The game is quitting, and the pools have lost their clock.
    if (format == AdFormat::Rewarded) return _rewardedPoolCore.get();
    return format == AdFormat::Interstitial ? _interstitialPoolCore.get() : nullptr;
}

// A mismatch with the expected id is reported, yet the caller's id is the one used. It is
// remembered even with no adapter bound, in which case no banner is created.
void MaxAdaptivePlugin::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (IsBlank(adUnitId)) throw std::invalid_argument("adUnitId is required.");
    if (!_expectedBannerAdUnitId.empty() && _expectedBannerAdUnitId != adUnitId) {
        TrackTelemetry("banner_id_mismatch", {{"expected", _expectedBannerAdUnitId}, {"actual", adUnitId}});
        EmitAnomaly("banner_id_mismatch", "expected=" + _expectedBannerAdUnitId + ",actual=" + adUnitId);
    }
    _activeBannerAdUnitId = adUnitId;
    if (HasBanner()) _sdkAdapter->CreateBanner(adUnitId, position);
}

void MaxAdaptivePlugin::ShowBanner() {
    if (HasBanner()) _sdkAdapter->ShowBanner(_activeBannerAdUnitId);
}

void MaxAdaptivePlugin::HideBanner() {
    if (HasBanner()) _sdkAdapter->HideBanner(_activeBannerAdUnitId);
}

// The id is needed for the call and cleared after it. From then on HasBanner is false, and showing
// or hiding does nothing until CreateBanner gives a new id.
void MaxAdaptivePlugin::DestroyBanner() {
    if (HasBanner()) _sdkAdapter->DestroyBanner(_activeBannerAdUnitId);
    _activeBannerAdUnitId.clear();
}

bool MaxAdaptivePlugin::HasBanner() const { return _sdkAdapter && !_activeBannerAdUnitId.empty(); }

IntegrationReport MaxAdaptivePlugin::VerifyIntegration() const {
    IntegrationReport report;
    if (!_isInitialized) report.Errors.push_back("SDK is not initialized.");
    if (!_sawSdkInitialized) report.Errors.push_back("MAX SDK initialization callback not observed.");
    if (!_sdkAdapter) report.Errors.push_back("MAX adapter is not bound.");
    if (!_rewardedPoolCore && !_interstitialPoolCore) report.Errors.push_back("No ad pool is available.");

    // Telemetry can arrive from other threads, so the set of seen names is read under its lock.
    // Anomalies become warnings with their count, such as "3x cache_desync", and do not make the
    // report invalid.
    const std::lock_guard lock(_telemetryLock);
    if (!_seenTelemetryEvents.contains("load_issued")) report.Warnings.push_back("No load_issued telemetry observed.");
    for (const auto& [type, count] : _anomalyCounts) report.Warnings.push_back(fmt::format("{}x {}", count, type));
    return report;
}

void MaxAdaptivePlugin::TrackTelemetry(const std::string& name, const TelemetryFields& fields) {
    if (_telemetry) _telemetry->Track(name, fields);
}

// The lock covers just the insert and is released before the event, so a listener may call
// VerifyIntegration, which takes the same lock. A blank name is not recorded but is still raised.
void MaxAdaptivePlugin::HandleTelemetryTracked(const std::string& name, const TelemetryFields& fields) {
    if (!IsBlank(name)) {
        const std::lock_guard lock(_telemetryLock);
        _seenTelemetryEvents.insert(name);
    }
    if (MainThread::IsCurrent()) return OnTelemetryEvent.Raise(name, fields);
    // Name and fields are copied, since the references may be gone when the main thread gets to
    // them.
    MainThread::Post([name, fields] { Instance().OnTelemetryEvent.Raise(name, fields); });
}

void MaxAdaptivePlugin::EmitAnomaly(const std::string& type, const std::string& detail) {
    if (IsBlank(type)) return;
    ++_anomalyCounts[type];
    OnAnomalyDetected.Raise(type, detail);
}

}  // namespace nuvora::Plexora::Adaptive
