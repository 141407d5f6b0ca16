/*
 * Fetches the configuration and applies it to the running engine. A refresh goes through
 * RefreshConfigAsync to the config manager, whose answer passes through TryApply into
 * ApplyResolvedConfig; the outcome travels back through the done callback as an optional error
 * text. Pools that exist are patched in place and missing ones are built. The adapter, driver,
 * telemetry, config manager and _run must exist before any of this runs.
 */
#include <algorithm>

#include "ads/config/config_manager.h"
#include "ads/pool/adaptive_ad_pool.h"
#include "ads/pool/max_adaptive_plugin.h"
#include "ads/pool/max_adaptive_runtime_driver.h"
#include "ads/pool/network_bridges.h"
#include "base/strings.h"
#include "platform/wall_clock.h"

namespace nuvora::Plexora::Adaptive {
namespace {

// These names go to listeners of OnConfigUpdated; telemetry uses EnumName instead, so the two can
// differ for the same source.
const char* SourceName(ConfigSource source) {
    switch (source) {
        case ConfigSource::CountryOverride:
            return "country";
        case ConfigSource::Default:
            return "default";
        case ConfigSource::Cache:
            return "cache";
        default:
            return "local";
    }
}

// Keeps first-seen order, rewarded before interstitial, and skips blanks and repeats: rewarded {a,
// b} with interstitial {b, "", c} gives "a,b,c".
std::string JoinPooledUnitIds(const ResolvedConfig& config) {
    std::vector<std::string> ids;
    for (const auto* lane : {&config.Rewarded, &config.Interstitial})
        for (const AdUnitConfig& unit : *lane)
            if (!IsBlank(unit.AdUnitId) && !std::ranges::count(ids, unit.AdUnitId)) ids.push_back(unit.AdUnitId);
    return Join(ids, ",");
}

}  // namespace

std::shared_ptr<const RefreshTask> MaxAdaptivePlugin::ForceRefreshConfig() {
    return _isInitialized ? StartRefreshUnlessOngoing() : RefreshTask::Completed();
}

// Checking and replacing the task under one lock makes simultaneous callers share a single fetch
// and receive the same task.
std::shared_ptr<const RefreshTask> MaxAdaptivePlugin::StartRefreshUnlessOngoing() {
    std::unique_lock lock(_refreshLock);
    if (_ongoingRefreshTask && !_ongoingRefreshTask->IsCompleted()) return _ongoingRefreshTask;
    const auto task = _ongoingRefreshTask = std::make_shared<RefreshTask>();
    // Released before the fetch starts because std::mutex is not recursive: if the answer came at
    // once, a config listener asking for another refresh would block on its own thread.
    lock.unlock();
    RefreshConfigAsync(true, std::bind_front(&RefreshTask::Complete, task));
    return task;
}

void MaxAdaptivePlugin::RefreshConfigAsync(bool notifyUpdated, RefreshDone done) {
    const auto apply = [this, notifyUpdated, done](const ResolvedConfig& config) {
        done(TryApply(config, notifyUpdated));
    };
    // The answer is tied to _run, so one that arrives after a restart does not alter the new run's
    // pools.
    _configManager->ResolveAsync(_countryCode, WhileAlive(_run.get(), apply));
}

// Returns nothing on success and the exception's text on failure. Steps completed before the
// exception stay in effect, as nothing is rolled back.
std::optional<std::string> MaxAdaptivePlugin::TryApply(const ResolvedConfig& config, bool notifyUpdated) {
    try {
        ApplyResolvedConfig(config, notifyUpdated);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void MaxAdaptivePlugin::ApplyResolvedConfig(const ResolvedConfig& config, bool notifyUpdated) {
    // The pools decide what is loaded and when, so the service must neither retry nor reload on its own.
    SetExtraParameter("disable_auto_retry_ad_formats", "INTER,REWARDED");
    SetExtraParameter("disable_b2b_ad_unit_ids", JoinPooledUnitIds(config));

    _expectedBannerAdUnitId = config.Banner.empty() ? "" : config.Banner.front().AdUnitId;
    PatchOrBuild(AdFormat::Rewarded, _rewardedPoolCore, config.Rewarded);
    PatchOrBuild(AdFormat::Interstitial, _interstitialPoolCore, config.Interstitial);
    // Fails only if no pool exists at all. An empty first configuration throws, but an empty one
    // arriving after a pool was built from local units does not.
    if (!_rewardedPoolCore && !_interstitialPoolCore)
        throw std::logic_error("Config resolved with empty ad unit pools.");

    // Set only after the check above, so a configuration that fails it leaves the refresh time
    // unchanged. At second 1000 with a cooldown of 300, the next refresh is due at 1300.
    _nextRefreshUtc = WallClock::NowSeconds() + _options.RefreshCooldownSeconds;
    TrackTelemetry("config_applied", {{"source", std::string(EnumName(config.Source))},
                                      {"requested_country", config.CountryCode},
                                      {"payload_country", config.PayloadCountryCode},
                                      {"rewarded_count", std::ssize(config.Rewarded)},
                                      {"interstitial_count", std::ssize(config.Interstitial)}});
    if (notifyUpdated) OnConfigUpdated.Raise(SourceName(config.Source));
}

void MaxAdaptivePlugin::SetExtraParameter(const std::string& key, const std::string& value) {
    _sdkAdapter->SetExtraParameter(key, value);
    TrackTelemetry("max_extra_param_applied", {{"key", key}, {"value", value}});
}

// An existing pool is patched even with an empty list, which keeps the object and its listeners.
// Without a pool, an empty list builds nothing and the pointer stays null.
void MaxAdaptivePlugin::PatchOrBuild(AdFormat format, std::unique_ptr<AdaptiveAdPool>& pool,
                                     const std::vector<AdUnitConfig>& units) {
    if (pool) {
        pool->PatchConfig(units);
    } else if (!units.empty()) {
        pool = BuildPool(format, units);
    }
}

std::unique_ptr<AdaptiveAdPool> MaxAdaptivePlugin::BuildPool(AdFormat format, const std::vector<AdUnitConfig>& units) {
    const int cap = format == AdFormat::Rewarded ? _options.RewardedCacheCap : _options.InterstitialCacheCap;
    // Timeouts and cap are fixed when the pool is built; later patches pass only units.
    const AdaptiveAdPoolSettings settings{_options.LoadingTimeoutSeconds, _options.ShowingTimeoutSeconds, cap};
    auto pool = std::make_unique<AdaptiveAdPool>(format, units, BuildBridge(format), *_driver, settings, *_telemetry);
    pool->OnReadyChanged.Add(this, [this, format](bool, bool ready) { OnAdReadyChanged.Raise(format, ready); });
    pool->OnPoolPhaseChanged.Add(
        this, [this, format](PoolPhase from, PoolPhase to) { OnPoolPhaseChanged.Raise(format, from, to); });
    pool->OnAnomalyDetected.Add(this, &MaxAdaptivePlugin::EmitAnomaly);
    return pool;
}

// Every format other than Rewarded gets the interstitial bridge, so callers should pass only
// formats that have a pool.
std::unique_ptr<IAdNetworkBridge> MaxAdaptivePlugin::BuildBridge(AdFormat format) const {
    if (format == AdFormat::Rewarded) return std::make_unique<RewardedBridge>(_sdkAdapter);
    return std::make_unique<InterstitialBridge>(_sdkAdapter);
}

}  // namespace nuvora::Plexora::Adaptive
