#pragma once

#include <string>
#include <variant>

#include "services/logger/event_parameters.h"

namespace nuvora::QZLogger {

/// Puts event parameters into the forms that cross the host bridge.
class SDKUtilsAndroid final {
public:
    using HostMap = OrderedMap<std::string, std::variant<bool, std::string, double>>;

    static std::string ConvertDictionaryToJavaString(const EventParameters& dictionary);
    /// Switches and texts stay as they are; anything else must read as a number, or this throws.
    static HostMap ConvertDictionaryToJavaMap(const EventParameters& dictionary);
};

}  // namespace nuvora::QZLogger
