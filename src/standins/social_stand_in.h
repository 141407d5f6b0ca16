#pragma once

#include "base/ref.h"
#include "platform/services/social_service.h"
#include "standins/journal.h"

namespace nuvora {

/// The social service on the desktop: it starts a frame late, notes its calls and sends nothing.
/// The setting "standins.social.fails" makes its start-up fail.
class SocialStandIn final : public SocialService, public Object {
public:
    const Journal& Calls() const { return _calls; }

    bool IsInitialized() const override { return _initialized; }
    void Initialize(Options options) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void ActivateApp() override;
    void FetchDeferredAppLink(std::function<void(const std::string&)> callback) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) override;

private:
    Journal _calls{"social"};
    bool _initialized = false;
};

}  // namespace nuvora
