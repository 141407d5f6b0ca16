/*
 * Takes a full-screen ad request from Show to its answer, which is held in _callback until it is
 * given. Show refuses at once when no ad is ready; otherwise it opens the overlay, marks the show
 * as running and hands over to the engine. The engine's events then close the overlay, do the
 * counting and settle the request on reward, close or failure. DoCallBack empties _callback before
 * it calls it, so an event that comes later finds nothing left to answer. Init has to come first,
 * as it connects these handlers.
 */
#include "ads/game/ad_reward_controller.h"

#include <algorithm>
#include <utility>

#include "ads/facade/max_adaptive_plugin.h"
#include "ads/game/ad_flow_reporter.h"
#include "ads/game/ad_revenue_reporter.h"
#include "board/flow/game_play_controller.h"
#include "economy/shop/shop_controller.h"
#include "engine/scene/node.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/services/attribution_service.h"
#include "platform/services/mediation.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

using namespace Orvanta::AdEngine;

// Limits only how long the overlay stays up. The request itself stays open after that.
constexpr float kLoadingLimitSeconds = 3;
/// Some networks grant the reward only after the ad has closed.
constexpr float kLateRewardSeconds = 1;

MaxAdaptivePlugin& AdEngine() { return MaxAdaptivePlugin::Instance(); }

std::vector<FallbackAdUnit> BuildFallbackList(const std::vector<AdUnitEntry>& entries) {
    std::vector<FallbackAdUnit> units;
    for (const AdUnitEntry& entry : entries)
        if (!entry.adUnitId.empty()) units.push_back({entry.adUnitId, entry.floor});
    return units;
}

}  // namespace

void AdRewardController::Init(const std::vector<AdUnitEntry>& rewardedAdUnits,
                              const std::vector<AdUnitEntry>& interstitialAdUnits, const std::string& bannerId,
                              const std::string& endpoint, const std::string& hmacSecret, const std::string& aesKeyId,
                              const std::string& aesKeyBase64) {
    Mediation* mediation = Host::Find<Mediation>();
    // The start counts as ended here too, so code that waits for HasMaxInitialized is not left
    // waiting.
    if (!mediation) return OnSdkInitialized(false, "this host has no mediation service.");
    // Kept for OnSdkInitialized, which creates the banner. It is set before Initialize in case the
    // engine reports back during that call.
    _bannerId = bannerId;
    // Has to precede Initialize, or events raised while the engine starts would find no handler.
    Subscribe();
    AdEngine().Initialize(endpoint, hmacSecret, {{aesKeyId, aesKeyBase64}}, BuildFallbackList(rewardedAdUnits),
                          BuildFallbackList(interstitialAdUnits));
    mediation->SetHasUserConsent(true);
    mediation->SetDoNotSell(false);
}

void AdRewardController::Subscribe() {
    MaxAdaptivePlugin& engine = AdEngine();
    engine.OnInitialized.Add(this, &AdRewardController::OnSdkInitialized);
    engine.OnAdRevenuePaid.Add(this, &AdRevenueReporter::OnAdRevenuePaid);
    // The reward's amount and label are dropped; the request learns only that the reward was
    // earned.
    engine.OnAdRewardReceived.Add(this, [this](const AdInfo& info, const AdRewardInfo&) { OnAdRewardReceived(info); });
    engine.OnAdHidden.Add(this, &AdRewardController::OnAdHidden);
    engine.OnAdDisplayed.Add(this, &AdRewardController::OnAdDisplayed);
    engine.OnAdDisplayFailed.Add(
        this, [this](const AdInfo& info, int, const std::string&) { OnAdDisplayFailed(info.Format); });
    engine.OnAdLoaded.Add(this, &AdRewardController::OnAdLoaded);
    engine.OnTelemetryEvent.Add(this, &AdFlowReporter::OnTelemetryEvent);
    engine.OnPoolPhaseChanged.Add(this, &AdFlowReporter::OnPoolPhaseChanged);
}

void AdRewardController::OnSdkInitialized(bool success, const std::string& message) {
    // Set on failure as well: it means that the start is over, not that ads can be shown.
    _hasMaxInitialized = true;
    BehaviorTrackerUtil::Instance().MaxInitResult(success);
    if (success) {
        Log::Info("OA AdEngine Init Completed!");
        if (!_bannerId.empty()) AdEngine().CreateBanner(_bannerId, BannerPosition::BottomCenter);
    } else {
        Log::Error("OA AdEngine init failed: {}", message);
    }
    // Runs after a failed start too, so that attribution is not held back by an engine that did
    // not come up.
    if (auto* attribution = Host::Find<AttributionService>()) attribution->EndFirstSessionDelay();
}

bool AdRewardController::IsVideoReady() const { return AdEngine().IsReady(AdFormat::Rewarded); }

bool AdRewardController::IsInterstitialReady() const { return AdEngine().IsReady(AdFormat::Interstitial); }

void AdRewardController::ShowVideo(const std::string& showPlace, Callback callback) {
    Show(AdFormat::Rewarded, showPlace, std::move(callback));
}

void AdRewardController::ShowInterstitial(const std::string& showPlace, Callback callback) {
    Show(AdFormat::Interstitial, showPlace, std::move(callback));
}

void AdRewardController::Show(AdFormat format, const std::string& showPlace, Callback callback) {
    // A request that is overtaken still gets its answer: a popup may be waiting with its buttons switched off.
    DoCallBack(false);
    // Gives a late-reward timer of the request before this one a way to see that it is out of
    // date.
    ++_request;
    _showPlace = showPlace;
    _callback = std::move(callback);
    if (!AdEngine().IsReady(format)) return DoCallBack(false);

    OpenLoading();
    // Set before TryShow, because a display failure raised inside that call clears it again
    // through EndShow. Setting it afterwards would leave it stuck at true.
    _isVideoShow = true;
    if (AdEngine().TryShow(format, showPlace)) return;
    EndShow();
    // Does nothing if a failure event has already answered the request.
    DoCallBack(false);
}

void AdRewardController::OpenLoading() {
    CloseLoading();
    _loadingView = UIManager::Instance().OpenUI("UI/Popup/NuvoraLoadingView");
    Timer::DelayAction(this, kLoadingLimitSeconds, [this] { CloseLoading(); });
}

void AdRewardController::CloseLoading() {
    // The member is cleared before the view is closed, so the timer and the ad events can each
    // call this and the view is closed once.
    if (_loadingView) UIManager::Instance().CloseUI(std::exchange(_loadingView, nullptr));
}

/// Comes before the answer, which may well ask for the next ad.
void AdRewardController::EndShow() {
    CloseLoading();
    _isVideoShow = false;
}

void AdRewardController::DoCallBack(bool result) {
    // The slot is emptied first because the callback may itself ask for another ad. That request's
    // callback then lands in a free slot and is not wiped out on return.
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(result);
}

void AdRewardController::AwaitLateReward() {
    // The timer remembers which request it belongs to. If request 4 is closed and request 5 starts
    // within the second, the numbers differ and the new request is left alone. If the reward does
    // arrive in time, _callback is already empty and the false goes nowhere.
    const auto giveUp = [this, request = _request] {
        if (_request == request) DoCallBack(false);
    };
    Timer::PersistenceDelayAction(this, kLateRewardSeconds, giveUp, {.useRealTime = true});
}

void AdRewardController::DisplayBanner() {
    // The log line is the same for both reasons, so it does not prove that the player has removed
    // ads.
    if (ShopController::Instance().Data().IsNoAdUser() || !RemoteConfigCache::Live().misc_config.show_banner)
        return Log::Info("[DisplayBanner] VIP No Banner");
    AdEngine().ShowBanner();
}

void AdRewardController::HideBanner() { AdEngine().HideBanner(); }

void AdRewardController::OnAdLoaded(const AdInfo& info) {
    if (info.Format == AdFormat::Banner) return;
    CacheCount& count = info.Format == AdFormat::Rewarded ? _video : _interstitial;
    ++count.current;
    ++count.history;
}

void AdRewardController::CountUsed(AdFormat format) {
    CacheCount& count = format == AdFormat::Rewarded ? _video : _interstitial;
    // Stops at 0, so a use that was not preceded by a counted load cannot make the count negative.
    count.current = std::max(0, count.current - 1);
}

void AdRewardController::OnAdDisplayed(const AdInfo& info) {
    CloseLoading();
    CountUsed(info.Format);
    // A reward that came after the previous ad had closed leaves this flag set, and it must not be
    // credited to the ad now on screen.
    _rewarded = false;
    if (info.Format == AdFormat::Rewarded) {
        BehaviorTrackerUtil::Instance().ImpVideo(info.NetworkName, "video", info.Revenue, _showPlace);
    } else {
        BehaviorTrackerUtil::Instance().ImpInterstitial(info.NetworkName, info.Revenue);
    }
}

void AdRewardController::OnAdDisplayFailed(AdFormat format) {
    EndShow();
    // An ad that failed to display is used up just like one that was shown.
    CountUsed(format);
    DoCallBack(false);
}

void AdRewardController::OnAdRewardReceived(const AdInfo& info) {
    _rewarded = true;
    // Reported before the answer, because the callback may start a new request and overwrite
    // _showPlace.
    BehaviorTrackerUtil::Instance().CompleteVideo(info.NetworkName, "video", info.Revenue, _showPlace);
    // The answer is given on the reward and not on the close; _isVideoShow stays true until the ad
    // is hidden.
    DoCallBack(true);
    GamePlayController::Instance().ClearInterstitialCD(true);
}

void AdRewardController::OnAdHidden(const AdInfo& info) {
    // The reward has already emptied _callback, so if it is filled again by now it belongs to a
    // newer request.
    const bool rewarded = std::exchange(_rewarded, false);
    // A request made on getting the reward is already under way, and this close is not its end.
    if (rewarded && _callback) return;
    EndShow();
    if (info.Format == AdFormat::Interstitial) {
        BehaviorTrackerUtil::Instance().CompleteInterstitial(info.NetworkName, info.Revenue);
        GamePlayController::Instance().ClearInterstitialCD(false);
        // Answered last, so the report and the cooldown are done before the callback can ask for
        // another ad.
        DoCallBack(true);
    } else if (_callback) {
        // The video closed without a reward so far, so the false is held back in case the network
        // grants it late.
        AwaitLateReward();
    }
}

}  // namespace nuvora
