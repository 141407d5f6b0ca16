/// Tells the five services that count ad revenue of a paid impression.
#pragma once

#include "ads/facade/ad_engine_types.h"

namespace nuvora {

class AdRevenueReporter final {
public:
    static void OnAdRevenuePaid(const Orvanta::AdEngine::AdRevenueInfo& info);
};

}  // namespace nuvora
