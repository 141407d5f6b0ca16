#pragma once

#include <string>

#include "ads/config/resolved_config.h"
#include "base/reflect.h"

namespace nuvora {

/// An ad unit of the start-up configuration.
struct AdUnitEntry {
    std::string adUnitId;
    double floor = 0;
    NV_RECORD(AdUnitEntry, adUnitId, floor)
    NV_RANGES({"floor", 0, Plexora::Adaptive::kHighestFloor, OutOfRange::Clamp})
};

}  // namespace nuvora
