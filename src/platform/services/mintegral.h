/// The Mintegral ad network's service for reporting what all networks' ads have earned.
#pragma once

#include <string>

#include "base/reflect.h"

namespace nuvora {

// An abstract service with a single call: the caller fills in a whole record and hands it over.
class Mintegral {
public:
    struct AdRevenue {
        std::string attributionPlatformName;
        std::string attributionPlatformUserId;
        std::string mediationName;
        std::string mediationUnitId;
        std::string adNetworkName;
        std::string precision;
        std::string currency;
        // The other fields are text and start out empty.
        double revenue = 0;
        std::string dspName;
        std::string adType;
        // Names the fields a second time, so renaming one above means renaming it here as well.
        NV_RECORD(AdRevenue, attributionPlatformName, attributionPlatformUserId, mediationName, mediationUnitId,
                  adNetworkName, precision, currency, revenue, dspName, adType)
    };

    virtual ~Mintegral() = default;
    virtual void TrackCustom(const AdRevenue& revenue) = 0;
};

}  // namespace nuvora
