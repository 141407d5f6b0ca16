/// How the ad engine spells texts and numbers for the services that read them.
#pragma once

#include <string>
#include <string_view>

namespace nuvora::Plexora::Adaptive {

/// Escapes backslashes and double quotes, and nothing else.
std::string EscapeJson(std::string_view value);
/// The shortest text that reads back as the same number: "0", "2.5", "1E-05".
std::string RoundTripText(double value);
/// At most so many decimals, without exponent or trailing zeros.
std::string DecimalText(double value, int maxDecimals);

}  // namespace nuvora::Plexora::Adaptive
