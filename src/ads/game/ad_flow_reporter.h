/// Turns the ad engine's telemetry into the behaviour tracker's "ad_flow_group" events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/facade/ad_engine_types.h"

namespace nuvora {

struct AdFlow {
    std::string action;
    std::string adType;
    std::string adUnit;
    double floor = 0;
    int baseIndex = -1;
    std::string phase;
    double perValue = 0;
    bool result = true;
    int64_t callbackTime = 0;
    std::string cacheStatus;
    std::string configSource;
};

class AdFlowReporter final {
public:
    using AdFormat = Orvanta::AdEngine::AdFormat;
    using PoolPhase = Orvanta::AdEngine::PoolPhase;
    using Fields = Orvanta::AdEngine::TelemetryFields;

    static void OnTelemetryEvent(const std::string& eventName, const Fields& fields);
    static void OnPoolPhaseChanged(AdFormat format, PoolPhase oldPhase, PoolPhase newPhase);

    /// None for an event that the tracker has no use for.
    static std::optional<AdFlow> Translate(const std::string& eventName, const Fields& fields);
    /// As in "D:idle, 2.0:0.004": each unit's floor, with what its ad is worth or else its state.
    static std::string BuildCacheStatus(const Orvanta::AdEngine::PoolSnapshot& pool);
};

}  // namespace nuvora
