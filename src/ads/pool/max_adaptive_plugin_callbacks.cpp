/*
 * Turns the adapter's events into the engine's public events and into state changes of the pools.
 * Load and show results pass through Route, which finds the pool that knows the unit, and a null
 * answer ends the handling there. Displayed, clicked and reward events are only re-raised, while
 * revenue is first enriched from the pool. SubscribeAdapter hangs its listeners on _run, so _run
 * and _sdkAdapter have to be set before it is called.
 */
#include "ads/pool/adaptive_ad_pool.h"
#include "ads/pool/max_adaptive_plugin.h"
#include "base/strings.h"

// Each callback is announced first, for every format, and only then handed to the pool that holds its unit.
namespace nuvora::Plexora::Adaptive {

void MaxAdaptivePlugin::SubscribeAdapter() {
    if (!_sdkAdapter)
        throw std::logic_error(
            "IMaxSdkAdapter must be provided. The precompiled DLL does not include a built-in adapter.");
    // With _run as the listeners' owner, a second initialisation on the same adapter does not
    // handle each callback twice.
    const auto bind = [this](auto& event, auto handler) { event.Add(_run.get(), std::bind_front(handler, this)); };
    bind(_sdkAdapter->OnSdkInitialized, &MaxAdaptivePlugin::HandleSdkInitialized);
    bind(_sdkAdapter->OnAdLoadSuccess, &MaxAdaptivePlugin::HandleLoadSuccess);
    bind(_sdkAdapter->OnAdLoadFailure, &MaxAdaptivePlugin::HandleLoadFailure);
    bind(_sdkAdapter->OnAdShowCompletion, &MaxAdaptivePlugin::HandleShowCompletion);
    bind(_sdkAdapter->OnAdDisplayed, &MaxAdaptivePlugin::HandleAdDisplayed);
    bind(_sdkAdapter->OnAdClicked, &MaxAdaptivePlugin::HandleAdClicked);
    bind(_sdkAdapter->OnAdRewardReceived, &MaxAdaptivePlugin::HandleAdRewardReceived);
    bind(_sdkAdapter->OnAdRevenuePaid, &MaxAdaptivePlugin::HandleAdRevenuePaid);
    bind(_sdkAdapter->OnMaxCallbackTrace, &MaxAdaptivePlugin::HandleMaxCallbackTrace);
}

// Returns null both when the format has no pool and when its pool does not know the unit, so
// callers have to test the result before using it.
AdaptiveAdPool* MaxAdaptivePlugin::Route(AdFormat format, const std::string& adUnitId) {
    AdaptiveAdPool* pool = PoolOf(format);
    if (pool && pool->HandlesAdUnit(adUnitId)) return pool;
    // Banners have no pool, so ending up here is normal for them and is not reported as a dropped
    // callback.
    if (format != AdFormat::Banner)
        TrackTelemetry("callback_dropped", {{"reason", "unknown_pool"}, {"format", format}, {"ad_unit_id", adUnitId}});
    return nullptr;
}

void MaxAdaptivePlugin::HandleLoadSuccess(const AdLoadSuccessInfo& info) {
    OnAdLoaded.Raise(info);
    const std::string& id = info.AdUnitId;
    AdaptiveAdPool* pool = Route(info.Format, id);
    if (!pool) return;
    // A reported success counts only if the adapter also says the ad is ready. If unit "a" is
    // reported loaded but IsAdReady("a") is false, the pool is told of a failed load instead, so
    // it does not count on an ad that cannot be shown. Listeners of OnAdLoaded have been told of
    // the load by then.
    if (BuildBridge(info.Format)->IsAdReady(id)) return pool->HandleLoadSuccess(id, info.Revenue, info.NetworkName);

    TrackTelemetry(
        AdaptiveAdPool::MaxLoadDesync,
        {{"ad_unit_id", id}, {"reported", "loaded"}, {"actual", "not_ready"}, {"verdict", "ground_truth_desync"}});
    EmitAnomaly(AdaptiveAdPool::MaxLoadDesync, id);
    // The code -1 and the text are set here and do not come from the service.
    pool->HandleLoadFailed(id, -1, "ground_truth_desync");
}

void MaxAdaptivePlugin::HandleLoadFailure(const AdLoadFailureInfo& info) {
    // The failure record is not an AdInfo, so one is built from the format and unit alone.
    OnAdLoadFailed.Raise({info.Format, info.AdUnitId}, info.ErrorCode, info.ErrorMessage);
    if (AdaptiveAdPool* pool = Route(info.Format, info.AdUnitId))
        pool->HandleLoadFailed(info.AdUnitId, info.ErrorCode, info.ErrorMessage);
}

// A failed show raises two events with the same data, a closed one raises only OnAdHidden. The
// pool hears of the result last, so a listener that queries it still finds the state from before
// the completion.
void MaxAdaptivePlugin::HandleShowCompletion(const AdShowCompletionInfo& info) {
    if (info.Success) {
        OnAdHidden.Raise(info);
    } else {
        OnAdUnitDisplayFailed.Raise(info, info.ErrorCode, info.ErrorMessage);
        OnAdDisplayFailed.Raise(info, info.ErrorCode, info.ErrorMessage);
    }
    if (AdaptiveAdPool* pool = Route(info.Format, info.AdUnitId))
        pool->HandleShowCompleted(info.AdUnitId, info.Success, info.ErrorMessage);
}

void MaxAdaptivePlugin::HandleAdDisplayed(const AdDisplayedInfo& info) { OnAdDisplayed.Raise(info); }

void MaxAdaptivePlugin::HandleAdClicked(const AdClickedInfo& info) { OnAdClicked.Raise(info); }

void MaxAdaptivePlugin::HandleAdRewardReceived(const AdRewardReceivedInfo& info) {
    OnAdRewardReceived.Raise(info, {info.AdUnitId, info.Amount, info.Label});
}

void MaxAdaptivePlugin::HandleAdRevenuePaid(const AdRevenuePaidInfo& info) {
    AdRevenueInfo paid{info};
    AdaptiveAdPool* pool = PoolOf(info.Format);
    // The pool is looked up directly and not through Route, because phase, base index and snapshot
    // describe the whole pool and are filled in even if it does not know the unit.
    if (pool) {
        paid.Phase = pool->Phase();
        paid.BaseIndex = pool->BaseIndex();
        paid.AdPoolSnapshot = SerializeSnapshot(pool->TakeSnapshot(), info.AdUnitId);
    }
    if (const AdUnitRuntime* unit = pool ? pool->TryGetUnit(info.AdUnitId) : nullptr) {
        paid.Floor = unit->Floor;
        paid.IsDefault = unit->IsDefault;
        // A placement reported by the service wins; the one stored on the unit only fills a blank.
        if (IsBlank(paid.Placement)) paid.Placement = unit->ShowPlacement;
    } else if (info.Format != AdFormat::Banner) {
        TrackTelemetry("revenue_orphan", {{"format", info.Format}, {"ad_unit_id", info.AdUnitId}});
    }
    // Raised last so that listeners get the completed record, and raised for banners and unknown
    // units too, so no revenue goes unannounced.
    OnAdRevenuePaid.Raise(paid);
}

void MaxAdaptivePlugin::HandleMaxCallbackTrace(const MaxCallbackTraceInfo& info) {
    TrackTelemetry("max_callback", {{"source", info.Source},
                                    {"callback", info.Callback},
                                    {"format", info.Format},
                                    {"ad_unit_id", info.AdUnitId},
                                    {"error_code", info.ErrorCode},
                                    {"error", info.ErrorMessage},
                                    {"revenue", info.Revenue},
                                    {"reward_amount", info.RewardAmount},
                                    {"reward_label", info.RewardLabel}});
}

}  // namespace nuvora::Plexora::Adaptive
