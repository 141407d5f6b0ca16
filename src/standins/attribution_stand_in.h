#pragma once

#include <optional>
#include <vector>

#include "base/ref.h"
#include "platform/services/attribution_service.h"
#include "standins/journal.h"

namespace nuvora {

/// Attribution on the desktop: it notes its calls and sends nothing. Shortly after the first
/// session begins it answers, from another thread, with the setting "standins.attribution.campaign".
class AttributionStandIn final : public AttributionService, public Object {
public:
    const Journal& Calls() const { return _calls; }
    /// Attributes the install anew, as after a click on another advertisement.
    void ChangeCampaign(const std::string& campaign);

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(Config config) override;
    void EndFirstSessionDelay() override;
    void GetAttribution(CampaignCallback callback) override;
    void GetAdvertisingId(std::function<void(const std::string&)> callback) override;
    void GetAdid(std::function<void(const std::string&)> callback) override;
    void TrackPurchase(const Purchase& purchase) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    void BeginSession();
    void AnswerWaiting();

    Journal _calls{"attribution"};
    CampaignCallback _onChanged;
    std::vector<CampaignCallback> _waiting;
    /// Unknown until the session has begun.
    std::optional<std::string> _campaign;
};

}  // namespace nuvora
