/*
 * Notes calls in a journal and answers questions about the campaign once it is known. Start, or
 * EndFirstSessionDelay if the start was delayed, sets off a short look-up; callbacks given to
 * GetAttribution wait in `_waiting` until it ends. Answers leave through AnswerLater, which posts
 * them first.
 */
#include "standins/attribution_stand_in.h"

#include "platform/main_thread.h"
#include "platform/other_thread.h"
#include "platform/settings.h"

namespace nuvora {

// These descriptions let the journal write the records as JSON objects under their member names. A
// member that is not listed does not appear there.
BOOST_DESCRIBE_STRUCT(AttributionService::Purchase, (), (revenue, currency, productId))
BOOST_DESCRIBE_STRUCT(AttributionService::AdRevenue, (),
                      (source, revenue, currency, network, unit, placement, callbackParameters))

namespace {

constexpr double kLookUpSeconds = 0.5;
/// What a phone reports when its owner has opted out of advertising ids.
constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr const char* kDeviceId = "desktop";

// An empty callback is dropped here, so callers need not test for one.
void AnswerLater(std::function<void(const std::string&)> callback, std::string answer) {
    if (callback) MainThread::Post([callback, answer] { RunOnOtherThread([&] { callback(answer); }); });
}

}  // namespace

void AttributionStandIn::ChangeCampaign(const std::string& campaign) {
    _campaign = campaign;
    // The listener is copied, not moved, so it hears later changes too.
    AnswerLater(_onChanged, campaign);
}

void AttributionStandIn::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    _calls.Record("AddGlobalCallbackParameter", std::vector{key, value});
}

void AttributionStandIn::Start(Config config) {
    _calls.Record("Start", std::string(config.environment == Environment::Sandbox ? "Sandbox" : "Production"));
    _onChanged = std::move(config.onAttributionChanged);
    // With a delayed first session nothing is looked up yet, and callbacks keep waiting until
    // EndFirstSessionDelay.
    if (!config.delayFirstSession) BeginSession();
}

void AttributionStandIn::EndFirstSessionDelay() {
    _calls.Record("EndFirstSessionDelay");
    BeginSession();
}

void AttributionStandIn::GetAttribution(CampaignCallback callback) {
    _calls.Record("GetAttribution");
    _waiting.push_back(std::move(callback));
    // Before the campaign is known the callback just joins the queue; afterwards it is answered
    // without another look-up.
    if (_campaign) AnswerWaiting();
}

void AttributionStandIn::GetAdvertisingId(std::function<void(const std::string&)> callback) {
    _calls.Record("GetAdvertisingId");
    AnswerLater(std::move(callback), kNoAdvertisingId);
}

void AttributionStandIn::GetAdid(std::function<void(const std::string&)> callback) {
    AnswerLater(std::move(callback), kDeviceId);
}

void AttributionStandIn::TrackPurchase(const Purchase& purchase) { _calls.Record("TrackPurchase", purchase); }

void AttributionStandIn::TrackAdRevenue(const AdRevenue& revenue) { _calls.Record("TrackAdRevenue", revenue); }

void AttributionStandIn::BeginSession() {
    MainThread::PostAfter(kLookUpSeconds, WhileAlive(this, [this] {
                              // A campaign set by ChangeCampaign during the half second of the
                              // look-up is kept; the setting does not overwrite it.
                              if (!_campaign) _campaign = Settings::GetString("standins.attribution.campaign");
                              AnswerWaiting();
                          }));
}

void AttributionStandIn::AnswerWaiting() {
    // Both callers make sure that `_campaign` is set before it is read here. Emptying the list
    // first means that each callback is answered once.
    for (CampaignCallback& callback : std::exchange(_waiting, {})) AnswerLater(std::move(callback), *_campaign);
}

}  // namespace nuvora
