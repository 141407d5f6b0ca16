#pragma once

#include <string>

#include "base/reflect.h"

namespace nuvora {

/// An ad unit of the start-up configuration.
struct AdUnitEntry {
    std::string adUnitId;
    double floor = 0;
    NV_RECORD(AdUnitEntry, adUnitId, floor)
};

}  // namespace nuvora
