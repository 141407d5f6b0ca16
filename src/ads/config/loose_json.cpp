#include "ads/config/loose_json.h"

#include "base/strings.h"

namespace nuvora::Plexora::Adaptive {
namespace {

std::string TextForm(const Json& value) { return json::IsText(value) ? json::ToText(value) : json::Dump(value); }

// "(1,200)" loses its comma, then both brackets, and gives -1200. Commas are dropped wherever they
// stand, so "1,5" is 15.
double ParseAmount(const std::string& text) {
    std::string digits(Trim(ReplaceAll(ReplaceAll(text, ",", ""), "¤", "")));
    const bool bracketed = digits.starts_with('(') && digits.ends_with(')');
    const bool negative = bracketed || digits.ends_with('-');
    if (negative || digits.ends_with('+')) digits.pop_back();
    if (bracketed || digits.starts_with('+')) digits.erase(0, 1);
    const double amount = ParseDouble(digits).value_or(0);
    return negative ? -amount : amount;
}

}  // namespace

json::Tree TryParseObject(std::string_view text) {
    try {
        const json::Tree root = json::Parse(text);
        return json::IsObject(*root) ? root : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::string ReadString(const Json& object, std::string_view key) {
    const Json* value = json::Member(object, key);
    return !value || json::IsNull(*value) ? "" : TextForm(*value);
}

double ToDouble(const Json& value) { return ParseAmount(TextForm(value)); }

}  // namespace nuvora::Plexora::Adaptive
