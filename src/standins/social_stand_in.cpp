/*
 * Writes each call to the journal and answers through the main thread's queue, so callers meet
 * callbacks that come later, as from a real service.
 */
#include "standins/social_stand_in.h"

#include "platform/main_thread.h"
#include "platform/settings.h"

namespace nuvora {

void SocialStandIn::Initialize(Options options) {
    _calls.Record("Initialize", options.appId);
    MainThread::Post(WhileAlive(this, [this, done = options.onInitialized] {
        // Set before `done` runs, which is called after a failure too; the caller learns the
        // outcome from IsInitialized.
        _initialized = !Settings::GetBool("standins.social.fails");
        if (done) done();
    }));
}

void SocialStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    _calls.Record("SetAdvertiserTrackingEnabled", enabled);
}

void SocialStandIn::ActivateApp() { _calls.Record("ActivateApp"); }

void SocialStandIn::FetchDeferredAppLink(std::function<void(const std::string&)> callback) {
    _calls.Record("FetchDeferredAppLink");
    MainThread::Post([callback] { callback(""); });
}

void SocialStandIn::SetDataProcessingOptions(const std::vector<std::string>& options) {
    _calls.Record("SetDataProcessingOptions", options);
}

void SocialStandIn::LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) {
    const json::Tree data = json::Make();
    ToJson(json::AddMember(*data, "valueToSum"), valueToSum);
    for (const auto& [key, value] : parameters) {
        Json& member = json::AddMember(*data, key);
        // Writes the value by its held type, so a number stays a number in the JSON.
        std::visit([&member](const auto& held) { ToJson(member, held); }, value);
    }
    // Filed under the event's own name, not the method's, so tests look for "AdImpression" and the
    // like.
    _calls.Record(name, data);
}

}  // namespace nuvora
