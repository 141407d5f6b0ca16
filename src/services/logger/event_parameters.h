#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace nuvora::QZLogger {

struct EventValue;

/// An event's parameters, in the order in which they go on the wire.
using EventParameters = OrderedMap<std::string, EventValue>;

struct EventValue : std::variant<std::monostate, bool, int64_t, float, double, std::string, std::vector<EventValue>,
                                 EventParameters> {
    using variant::variant;
};

/// The wire form: compact, pure ASCII, and whole numbers without a fraction whatever their type.
std::string ToWireText(const EventParameters& parameters);
std::string ToWireText(const EventValue& value);

}  // namespace nuvora::QZLogger
