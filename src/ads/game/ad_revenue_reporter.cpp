/*
 * Passes one paid impression to each service in turn, with the same revenue and without converting
 * it. Attribution, Firebase and Mintegral are looked up in the host and left out when it has none.
 * Mintegral is reached only through attribution, since its report carries the device id that
 * attribution supplies.
 */
#include "ads/game/ad_revenue_reporter.h"

#include "platform/host.h"
#include "platform/main_thread.h"
#include "platform/services/attribution_service.h"
#include "platform/services/firebase_analytics.h"
#include "platform/services/mintegral.h"
#include "services/logger/qz_logger_sdk.h"
#include "services/startup/sdk_helper.h"

namespace nuvora {
namespace {

using Orvanta::AdEngine::AdRevenueInfo;

// Revenue is sent under this code as it comes, so the engine's figure has to be in this currency
// already.
constexpr const char* kCurrency = "USD";

std::string FormatName(const AdRevenueInfo& info) { return std::string(EnumName(info.Format)); }

void ReportToMintegral(const AdRevenueInfo& info, const std::string& adjustDeviceId) {
    auto* mintegral = Host::Find<Mintegral>();
    if (!mintegral) return;
    mintegral->TrackCustom({.attributionPlatformName = "Adjust",
                            .attributionPlatformUserId = adjustDeviceId,
                            .mediationName = "Max",
                            .mediationUnitId = info.AdUnitId,
                            .adNetworkName = info.NetworkName,
                            .precision = info.RevenuePrecision,
                            .currency = kCurrency,
                            .revenue = info.Revenue,
                            .dspName = info.DspName,
                            .adType = FormatName(info)});
}

/// Mintegral wants Adjust's id of the device, which comes later and on another thread.
void ReportToAdjustThenMintegral(const AdRevenueInfo& info) {
    auto* adjust = Host::Find<AttributionService>();
    // Without attribution there is no device id, so Mintegral gets no report either.
    if (!adjust) return;
    adjust->TrackAdRevenue({.source = "applovin_max_sdk",
                            .revenue = info.Revenue,
                            .currency = kCurrency,
                            .network = info.NetworkName,
                            .unit = info.AdUnitId,
                            .placement = info.Placement,
                            .callbackParameters = {{"pool_snapshot", info.AdPoolSnapshot}}});
    // Both lambdas hold their own copy of the info, because the caller's reference may be gone by
    // the time the id arrives. Capturing it by reference would leave it dangling.
    adjust->GetAdid([info](const std::string& id) { MainThread::Post([info, id] { ReportToMintegral(info, id); }); });
}

void ReportToFirebase(const AdRevenueInfo& info) {
    auto* firebase = Host::Find<FirebaseAnalytics>();
    if (!firebase) return;
    firebase->LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                         {"ad_source", info.NetworkName},
                                         {"ad_unit_name", info.AdUnitId},
                                         {"ad_format", FormatName(info)},
                                         {"value", info.Revenue},
                                         {"currency", kCurrency}});
}

}  // namespace

void AdRevenueReporter::OnAdRevenuePaid(const AdRevenueInfo& info) {
    ReportToAdjustThenMintegral(info);
    ReportToFirebase(info);
    SdkHelper::LogFBAdImpression(info.Revenue);
    QZLogger::QZLoggerSDK::Instance().LogAdImpression(FormatName(info), info.AdUnitId, info.NetworkName,
                                                      info.NetworkPlacement, info.Revenue, kCurrency);
}

}  // namespace nuvora
