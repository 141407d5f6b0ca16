/// The services that only hear of ad revenue, on the desktop: they note their calls and send nothing.
#pragma once

#include "platform/services/firebase_analytics.h"
#include "platform/services/mintegral.h"
#include "standins/journal.h"

namespace nuvora {

class FirebaseStandIn final : public FirebaseAnalytics {
public:
    const Journal& Calls() const { return _calls; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    Journal _calls{"firebase"};
};

class MintegralStandIn final : public Mintegral {
public:
    const Journal& Calls() const { return _calls; }
    void TrackCustom(const AdRevenue& revenue) override;

private:
    Journal _calls{"mintegral"};
};

}  // namespace nuvora
