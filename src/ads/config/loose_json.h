/// Reads the ad-unit files, which are edited by hand: a value of the wrong kind is made the best of, never an error.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace nuvora::Plexora::Adaptive {

/// Null unless the text is a JSON object.
json::Tree TryParseObject(std::string_view text);
/// The text form of whatever the member holds; empty when it is missing or null.
std::string ReadString(const Json& object, std::string_view key);
/// A number, or a text such as "7.5", "1,200", "5-" or "(5)"; anything else is 0.
double ToDouble(const Json& value);

}  // namespace nuvora::Plexora::Adaptive
