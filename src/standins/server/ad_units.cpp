/*
 * Answers requests for ad-unit files in three steps: check the token, find the file, and wrap it
 * if it belongs to a country. ServeUnits runs the steps and turns a failure into a plain-text 401
 * or 404. The secret and the key come from the settings at each request, and the date from the
 * server's own clock.
 */
#include "standins/server/ad_units.h"

#include <algorithm>
#include <cctype>

#include "platform/crypto.h"
#include "platform/settings.h"
#include "platform/wall_clock.h"
#include "standins/server/router.h"
#include "standins/server/server_state.h"

namespace nuvora {
namespace {

constexpr std::string_view kDefaultFile = "_default.json";

struct AdUnitEnvelope {
    std::string key_id;
    std::string data;
    NV_RECORD(AdUnitEnvelope, key_id, data)
};

/// A token holds the caller's date, which around midnight need not be the server's.
bool IsValidToken(const std::string& token, const std::string& product, const DateTime& now) {
    const std::string secret = Settings::GetString("ad_config.hmac_secret");
    // At 00:30 on 2 May the offsets give 2 May, 1 May and 2 May, so a caller still on the old date
    // passes. At noon all three give the same date.
    return std::ranges::any_of(std::array{0, -1, 1}, [&](int hours) {
        const std::string date = now.AddSeconds(hours * 3600).Format("yyyyMMdd");
        return Crypto::SecureEquals(token, Crypto::HmacSha256Hex(secret, product + date));
    });
}

bool IsCountryFile(const std::string& file) {
    // The parameter is unsigned because std::isupper is undefined for a negative char.
    const auto isCapital = [](unsigned char letter) { return std::isupper(letter); };
    // The length is tested first, so both indexes exist: "US.json" has seven characters, and
    // "us.json" fails.
    return file.size() == 7 && isCapital(file[0]) && isCapital(file[1]) && file.ends_with(".json");
}

std::optional<std::string> ReadUnits(const ServerFolders& folders, const std::string& file) {
    // The name comes from the request, so it must match one of these two forms before it becomes
    // part of a path.
    if (file != kDefaultFile && !IsCountryFile(file)) return std::nullopt;
    const auto own = Files::Read(folders.home / "ad_units" / file);
    return own ? own : Files::Read(folders.shipped / "ad_units" / file);
}

std::string Seal(const std::string& payload) {
    const std::string key = Crypto::FromBase64(Settings::GetString("ad_config.aes_key_base64"));
    // GCM must not use an initialization vector twice with one key, hence new random bytes for
    // each reply.
    const std::string sealed = Crypto::AesGcmEncrypt(payload, key, Crypto::SecureRandomBytes(Crypto::kGcmIvLength));
    return ToJsonText(AdUnitEnvelope{Settings::GetString("ad_config.aes_key_id"), Crypto::ToBase64(sealed)});
}

ServerReply ServeUnits(const ServerState& state, const ServerRequest& request) {
    const std::string product = request.captures[0] + "_" + request.captures[1];
    // The token comes before the file, so a caller without one cannot learn which files exist.
    if (!IsValidToken(request.Header("X-Auth-Token"), product, DateTime::FromMs(state.NowMs())))
        return {401, "invalid token", "text/plain"};
    const std::string& file = request.captures[2];
    const auto payload = ReadUnits(state.Folders(), file);
    if (!payload) return {404, "no such file", "text/plain"};
    return {.body = file == kDefaultFile ? *payload : Seal(*payload)};
}

}  // namespace

void AddAdUnitRoutes(Router& router, ServerState& state) {
    // The route keeps a reference, so the state must outlive the router.
    router.Add("GET", "/ad-units/*/*/*", std::bind_front(ServeUnits, std::cref(state)));
}

}  // namespace nuvora
