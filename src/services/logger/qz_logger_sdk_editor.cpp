/*
 * Turns each event, purchase, ad report, start and flush into one line of text for DebugLogger
 * instead of handing it to the logger library.
 */
#include "services/logger/qz_logger_sdk_editor.h"

#include "engine/scene/scene.h"
#include "services/logger/debug_logger.h"

namespace nuvora::QZLogger {
namespace {

// The one way out for all the lines here, so that they share a tag.
void Print(std::string_view text) { DebugLogger::UserDebug("EventService", text); }

void PrintAd(std::string_view what, const LoggedAd& ad) {
    // Doubled braces are fmt's escape for a single literal one, so the list prints as {adFormat ->
    // banner, ...}.
    Print(
        fmt::format("log ad {} with the parameters : {{adFormat -> {}, adUnitId -> {}, platform -> {}, "
                    "placementId -> {}, revenue -> {}, currencyCode -> {}}}",
                    what, ad.adFormat, ad.adUnitId, ad.platform, ad.placementId, ad.revenue, ad.currencyCode));
}

}  // namespace

void QZLoggerSdkEditor::OnWake() { Scene::Persist(GetNode()); }

void QZLoggerSdkEditor::InitializedSDK() { Print("initialized sdk."); }

void QZLoggerSdkEditor::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    // The same wire text that the Android implementation sends, so the two can be compared.
    Print(fmt::format("log '{}' with the parameters {}", eventName, ToWireText(parameters)));
}

void QZLoggerSdkEditor::LogPurchase(const std::string& eventName, const EventParameters& parameters) {
    Print(fmt::format("log purchase('{}') with the parameters {}", eventName, ToWireText(parameters)));
}

void QZLoggerSdkEditor::LogAdImpression(const LoggedAd& ad) { PrintAd("impression", ad); }

void QZLoggerSdkEditor::LogAdClick(const LoggedAd& ad) { PrintAd("click", ad); }

void QZLoggerSdkEditor::Flush() { Print("flush the cached events."); }

}  // namespace nuvora::QZLogger
