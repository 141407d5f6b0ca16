/*
 * Builds the identity headers, request id and body envelope of a request, reads single members of
 * a reply, and masks secrets in text meant for the log. It keeps no state between calls.
 */
#include "services/backend/wire.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "platform/app_info.h"
#include "platform/crypto.h"

namespace nuvora::wire {
namespace {

/// The servers know no other, whatever the device.
constexpr const char* kPlatform = "android";
// The quotes belong to the search text, so that a longer name which merely ends in one of these
// does not match.
constexpr std::string_view kSecretKeys[] = {"\"show_debug_key\"", "\"upload_url\"", "\"archive_url\""};

struct EnvelopeBody {
    std::optional<std::string> data;
    NV_RECORD(EnvelopeBody, data)
};

// Gives the position just past the value at `start`, which must lie inside the text. In a quoted
// value a backslash skips two characters: for "a\"b" the inner quote is passed over and the result
// is 6.
size_t EndOfValue(std::string_view text, size_t start) {
    if (text[start] != '"') return std::min(text.find_first_of(",}", start), text.size());
    size_t end = start + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // A text cut off inside a value can push `end` beyond its size.
    return std::min(end + 1, text.size());
}

}  // namespace

HttpHeaders IdentityHeaders(const std::string& timestamp) {
    return {{"Platform", kPlatform},
            {"Bundle-Id", AppInfo::Identifier()},
            {"Client-Version", AppInfo::Version()},
            {"Timestamp", timestamp},
            {"App-Name", AppInfo::ProductName()}};
}

std::string RequestId(const std::optional<std::string>& userId, std::string_view timestamp, std::string_view cipher) {
    return Crypto::ToBase64(
        Crypto::Md5Hex(fmt::format("request_{}_{}_{}_{}{}_{}", kPlatform, AppInfo::Identifier(), AppInfo::Version(),
                                   userId ? *userId + "_" : "", timestamp, cipher)));
}

std::string Envelope(const std::optional<std::string>& cipher) { return ToJsonText(EnvelopeBody{cipher}); }

std::optional<int> ReadCode(const Json& reply) {
    const Json* code = json::Member(reply, "code");
    // Containers are refused before the conversion to text, so that just single values reach
    // ParseInt.
    if (!code || json::IsObject(*code) || json::IsList(*code)) return std::nullopt;
    return ParseInt(json::ToText(*code));
}

std::optional<std::string> ReadText(const Json& object, std::string_view key) {
    const Json* member = json::Member(object, key);
    return member && json::IsText(*member) ? std::optional(json::ToText(*member)) : std::nullopt;
}

// It works on the text, not on a tree, because the replies most worth logging are those that do not parse.
std::string MaskSecrets(std::string text) {
    for (const std::string_view key : kSecretKeys) {
        // A replacement changes only what lies after `at`, so the search can go on from there even
        // though the length of the text has changed.
        for (size_t at = text.find(key); at != text.npos; at = text.find(key, at + 1)) {
            const size_t colon = text.find_first_not_of(" \t\r\n", at + key.size());
            // The same words may occur as a value; with no colon after them they are left alone.
            if (colon == text.npos || text[colon] != ':') continue;
            const size_t value = text.find_first_not_of(" \t\r\n", colon + 1);
            if (value != text.npos) text.replace(value, EndOfValue(text, value) - value, "\"***\"");
        }
    }
    return text;
}

}  // namespace nuvora::wire
