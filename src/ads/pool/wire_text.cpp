/*
 * Turns texts and numbers into the exact spellings that go into messages.
 */
#include "ads/pool/wire_text.h"

#include <fmt/core.h>

#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {

// Backslashes go first: done second, they would also double those just added before quotes.
std::string EscapeJson(std::string_view value) { return ReplaceAll(ReplaceAll(value, "\\", "\\\\"), "\"", "\\\""); }

std::string RoundTripText(double value) { return ToUpper(fmt::format("{}", value)); }

std::string DecimalText(double value, int maxDecimals) {
    // The # keeps the point even with no decimals, so trimming zeros stops there: 100 becomes
    // "100." and then "100", not "1".
    std::string text = fmt::format("{:#.{}f}", value, maxDecimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace nuvora::Plexora::Adaptive
