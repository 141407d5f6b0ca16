/// The ad engine tells of every decision it takes as a named event with typed fields. These are the sinks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "ads/pool/ad_enums.h"
#include "base/ordered_map.h"

namespace nuvora::Plexora::Adaptive {

using TelemetryValue = std::variant<std::monostate, bool, int64_t, double, std::string, AdFormat, PoolPhase>;
using TelemetryFields = OrderedMap<std::string, TelemetryValue>;

/// Enumerations by name, switches as "True" and "False", no value as "null".
std::string ToText(const TelemetryValue& value);

/// A sink takes events from any thread.
class IAdaptiveTelemetry {
public:
    virtual ~IAdaptiveTelemetry() = default;
    virtual void Track(const std::string& eventName, const TelemetryFields& fields) = 0;
};

class EngineLogTelemetry final : public IAdaptiveTelemetry {
public:
    void Track(const std::string& eventName, const TelemetryFields& fields) override;
};

/// Passes each event to an inner sink and then to a callback; either may be empty.
class ForwardingTelemetry final : public IAdaptiveTelemetry {
public:
    using Forward = std::function<void(const std::string&, const TelemetryFields&)>;

    ForwardingTelemetry(std::unique_ptr<IAdaptiveTelemetry> inner, Forward forward);
    void Track(const std::string& eventName, const TelemetryFields& fields) override;

private:
    std::unique_ptr<IAdaptiveTelemetry> _inner;
    Forward _forward;
};

}  // namespace nuvora::Plexora::Adaptive
