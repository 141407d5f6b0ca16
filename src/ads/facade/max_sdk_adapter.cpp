/*
 * Translates between the core's adapter interface and the mediation service. Commands go straight
 * to the service with the matching format, while its reports all arrive in `HandleReport`, which
 * converts the ad and the error, raises a trace and then the one event that fits. The handlers are
 * added by the first `InitializeSdk`, so this adapter raises nothing before that call.
 */
#include "ads/facade/max_sdk_adapter.h"

#include <utility>

#include "base/strings.h"
#include "platform/host.h"

namespace nuvora::Plexora::Adaptive {
namespace {

using Callback = Mediation::Callback;
using Format = Mediation::Format;

// In the order of the service's own enumerations.
constexpr AdFormat kFormats[] = {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner};
// Indexed by the number of the callback, so the entries must match that enumeration in order and
// count; a misplaced one would put the wrong name in the trace.
constexpr const char* kCallbackNames[] = {"loaded",       "load_failed",     "displayed", "clicked",
                                          "revenue_paid", "received_reward", "hidden",    "display_failed"};

// Asked of the host at each use, so no reference to the service is kept.
Mediation& Service() { return Host::Get<Mediation>(); }

AdInfo ToAdInfo(const Mediation::Report& report) {
    // A report without an ad yields the defaults for network, revenue and the like; the format and
    // unit id come from the report itself and are filled in either way.
    const Mediation::Ad ad = report.ad.value_or(Mediation::Ad{});
    return {.Format = kFormats[static_cast<int>(report.format)],
            .AdUnitId = report.adUnitId,
            .NetworkName = ad.networkName,
            .NetworkPlacement = ad.networkPlacement,
            .CreativeIdentifier = ad.creativeIdentifier,
            .Placement = ad.placement,
            .Revenue = ad.revenue,
            .RevenuePrecision = ad.revenuePrecision,
            .DspName = ad.dspName,
            .LatencyMillis = ad.latencyMillis};
}

// Only the two failure callbacks carry an error onward. A failure without details gets a default
// `Error`, and an error attached to any other callback is dropped in favour of code 0.
Mediation::Error ErrorOf(const Mediation::Report& report) {
    const bool failed = report.callback == Callback::LoadFailed || report.callback == Callback::DisplayFailed;
    return failed ? report.error.value_or(Mediation::Error{}) : Mediation::Error{.code = 0};
}

}  // namespace

void MaxSdkAdapter::InitializeSdk() {
    // `exchange` returns the old value, so the handlers are added on the first call only and a
    // repeated call does not add them again.
    if (!std::exchange(_subscribed, true)) {
        Service().OnSdkInitialized.Add(this, &MaxSdkAdapter::HandleSdkInitialized);
        Service().OnReport.Add(this, &MaxSdkAdapter::HandleReport);
    }
    Service().SetHasUserConsent(true);
    Service().SetDoNotSell(false);
    // Comes after the subscriptions, so that the outcome finds its handler even if it is reported
    // at once.
    Service().InitializeSdk();
}

void MaxSdkAdapter::SetExtraParameter(const std::string& key, const std::string& value) {
    Service().SetExtraParameter(key, value);
}

void MaxSdkAdapter::LoadRewarded(const std::string& adUnitId) { Service().Load(Format::Rewarded, adUnitId); }

void MaxSdkAdapter::ShowRewarded(const std::string& adUnitId, const std::string& placement,
                                 const std::string& customData) {
    Service().Show(Format::Rewarded, adUnitId, placement, customData);
}

bool MaxSdkAdapter::IsRewardedAdReady(const std::string& adUnitId) {
    return Service().IsReady(Format::Rewarded, adUnitId);
}

void MaxSdkAdapter::LoadInterstitial(const std::string& adUnitId) { Service().Load(Format::Interstitial, adUnitId); }

void MaxSdkAdapter::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                     const std::string& customData) {
    Service().Show(Format::Interstitial, adUnitId, placement, customData);
}

bool MaxSdkAdapter::IsInterstitialReady(const std::string& adUnitId) {
    return Service().IsReady(Format::Interstitial, adUnitId);
}

void MaxSdkAdapter::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Service().CreateBanner(adUnitId, ToMaxAdViewPosition(position));
}

void MaxSdkAdapter::ShowBanner(const std::string& adUnitId) { Service().ShowBanner(adUnitId); }

void MaxSdkAdapter::HideBanner(const std::string& adUnitId) { Service().HideBanner(adUnitId); }

void MaxSdkAdapter::DestroyBanner(const std::string& adUnitId) { Service().DestroyBanner(adUnitId); }

Mediation::ViewPosition MaxSdkAdapter::ToMaxAdViewPosition(BannerPosition position) {
    using enum Mediation::ViewPosition;
    // The order follows the numbers of `BannerPosition`, which are taken to start at 1.
    constexpr Mediation::ViewPosition kPositions[] = {TopLeft,    TopCenter,    TopRight,   Centered,
                                                      BottomLeft, BottomCenter, BottomRight};
    // Position 1 is index 0, `TopLeft`, and 7 is index 6, `BottomRight`. 0 wraps round to the
    // largest `size_t`, so it fails the bound just as 8 does, and both give `BottomCenter`.
    const auto index = static_cast<size_t>(position) - 1;
    return index < std::size(kPositions) ? kPositions[index] : BottomCenter;
}

void MaxSdkAdapter::HandleSdkInitialized(const Mediation::Configuration& configuration) {
    // Raised ahead of the event itself, so the trace shows the callback before anything the core
    // does in response.
    OnMaxCallbackTrace.Raise({"sdk", "initialized"});
    OnSdkInitialized.Raise({configuration.countryCode});
}

void MaxSdkAdapter::HandleReport(const Mediation::Report& report) {
    const AdInfo ad = ToAdInfo(report);
    const auto [code, message] = ErrorOf(report);
    // These names refer into `report`, so they hold only during this call.
    const auto& [amount, label] = report.reward;
    // Every report is traced, successes and failures alike, and before its event is raised. The
    // format goes in as lower-case text, such as "rewarded", and again as a value.
    OnMaxCallbackTrace.Raise({ToLower(EnumName(ad.Format)), kCallbackNames[static_cast<int>(report.callback)],
                              ad.Format, ad.AdUnitId, code, message, ad.Revenue, amount, label});
    // There is no default branch: a callback added to the service needs a case here and a name in
    // `kCallbackNames`.
    switch (report.callback) {
        case Callback::Loaded:
            return OnAdLoadSuccess.Raise(ad);
        case Callback::LoadFailed:
            return OnAdLoadFailure.Raise({ad.Format, ad.AdUnitId, code, message});
        case Callback::Displayed:
            return OnAdDisplayed.Raise(ad);
        case Callback::Clicked:
            return OnAdClicked.Raise(ad);
        case Callback::RevenuePaid:
            return OnAdRevenuePaid.Raise(ad);
        // The reward is an event of its own; the completion raised for `Hidden` says nothing about
        // whether one was earned.
        case Callback::ReceivedReward:
            return OnAdRewardReceived.Raise({ad, amount, label});
        // This and `DisplayFailed` both end a show and raise the same event. The flag tells them
        // apart: true for an ad that was shown and closed, false with code and message for one
        // that failed to display.
        case Callback::Hidden:
            return OnAdShowCompletion.Raise({ad, true});
        case Callback::DisplayFailed:
            return OnAdShowCompletion.Raise({ad, false, code, message});
    }
}

}  // namespace nuvora::Plexora::Adaptive
