/*
 * Trims, splits, joins and replaces text, reads numbers from it and converts it between UTF-8 and
 * code points, without any shared state. The number readers all go through `ParseNumber`, which
 * relies on `Trim`, and `DecodeUtf8` takes characters off the front of a view until it is empty.
 */
#include "base/strings.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>

namespace nuvora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts no leading plus, so one is dropped: "+5" gives 5. In "+-5" it stays,
    // and the text is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An end short of the text refuses "12abc", and "1.5" as an integer. `from_chars` does accept
    // "inf" and "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string MapBytes(std::string_view text, int (*map)(int)) {
    std::string result(text);
    // The C functions are undefined for most negative values, which bytes from 0x80 up would be
    // where `char` is signed.
    for (char& c : result) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return result;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, the mask 0x1F and the
    // code 3, which the next byte extends to 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is not consumed and starts the next character: C3 41 reads as U+FFFD
        // and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) result.append(i ? separator : "").append(pieces[i]);
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front forever, so it leaves the text unchanged.
    // Replacements are not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return MapBytes(text, ::tolower); }
std::string ToUpper(std::string_view text) { return MapBytes(text, ::toupper); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        // Counts the bytes after the lead. U+20AC has two, so it is written as E2 82 AC.
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(kLeads[tail] | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

}  // namespace nuvora
