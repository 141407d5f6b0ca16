/// The Firebase Analytics service, which is told of paid ad impressions.
#pragma once

#include <string>
#include <variant>

#include "base/ordered_map.h"

namespace nuvora {

class FirebaseAnalytics {
public:
    using Parameters = OrderedMap<std::string, std::variant<std::string, double>>;

    virtual ~FirebaseAnalytics() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace nuvora
