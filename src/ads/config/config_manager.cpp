/*
 * Resolves a country's ad configuration from two fetches that run at the same time, one for the
 * default file and one for the country. Each reply is decrypted if need be and becomes a
 * FetchResult, in which a failure is a value and not an exception. Whichever fetch finishes last
 * merges the two and posts the rest to the main thread. There a merged config is cached and handed
 * on; without one, the cache is tried and then the local lists.
 */
#include "ads/config/config_manager.h"

#include <fmt/core.h>

#include <atomic>

#include "ads/config/aes_gcm_cross_platform.h"
#include "ads/config/loose_json.h"
#include "ads/pool/argument_error.h"
#include "base/strings.h"
#include "platform/crypto.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

namespace nuvora::Plexora::Adaptive {
namespace {

using Strategy = ConfigResolutionStrategy;

constexpr double kRequestTimeoutSeconds = 10;
constexpr const char* kDefaultFile = "_default";

std::vector<AdUnitConfig> BuildLocalFallbackUnits(const std::vector<FallbackAdUnit>& fallback) {
    std::vector<AdUnitConfig> units;
    for (const FallbackAdUnit& unit : fallback) units.push_back({unit.AdUnitId, unit.Floor});
    return BuildLadder(units);
}

}  // namespace

// The outcome of one fetch. With neither flag set it is a failure, which is also the state of a
// default-made one; status 0 means that no HTTP status came back.
struct ConfigManager::FetchResult {
    bool Success = false;
    bool Skipped = false;
    int StatusCode = 0;
    std::string PlainText;
    std::string KeyId;
    std::string Error;

    static FetchResult SuccessResult(std::string plainText, std::string keyId) {
        return {.Success = true, .StatusCode = 200, .PlainText = std::move(plainText), .KeyId = std::move(keyId)};
    }
    static FetchResult Fail(int status, std::string error) { return {.StatusCode = status, .Error = std::move(error)}; }
    static FetchResult SkippedResult() { return {.Skipped = true}; }

    // Failed and skipped fetches both give an empty payload, so the merge needn't tell them apart.
    Strategy::Payload Payload() const { return Success ? Strategy::ParsePayload(PlainText, KeyId) : std::nullopt; }
};

/// Each fetch fills its own result; the last one to finish concludes.
struct ConfigManager::Resolution {
    std::string country;
    Resolved done;
    FetchResult defaultResult;
    FetchResult countryResult;
    // Starts at 2 even when the country isn't fetched, so a quick default reply can't conclude
    // alone. It is atomic because replies arrive in the background, and the decrement also makes
    // the other fetch's result visible to the one that concludes.
    std::atomic<int> pending = 2;
};

ConfigManager::ConfigManager(MaxAdaptiveInitOptions options, std::shared_ptr<IAdaptiveTelemetry> telemetry,
                             std::shared_ptr<ActionQueue> mainThread)
    : _options(std::move(options)), _telemetry(std::move(telemetry)), _mainThread(std::move(mainThread)) {
    if (!_telemetry) throw ArgumentError("telemetry is required.", "telemetry");
    if (!_mainThread) throw ArgumentError("driver is required.", "driver");
    // Entries with a blank id or key are left out, so KeyFor can take what is in the map as given.
    // Of two entries with one id, the later key stays.
    for (const AesKeyEntry& key : _options.AesKeys)
        if (!IsBlank(key.KeyId) && !IsBlank(key.Base64Key)) _keys[key.KeyId] = key.Base64Key;
}

// The manager must be owned by a shared_ptr, or shared_from_this throws here.
void ConfigManager::ResolveAsync(const std::string& countryCode, Resolved done) const {
    const auto resolution = std::make_shared<Resolution>();
    resolution->country = Strategy::NormalizeRequestedCountry(countryCode);
    resolution->done = std::move(done);
    // The callback refers to a slot inside the resolution, so it also holds the shared pointer
    // that keeps that slot alive until the reply is in.
    const auto storeIn = [&](FetchResult& slot) {
        return [self = shared_from_this(), resolution, &slot](FetchResult result) {
            slot = std::move(result);
            if (--resolution->pending == 0) self->Conclude(*resolution);
        };
    };
    FetchAndDecryptAsync(kDefaultFile, storeIn(resolution->defaultResult));
    if (Strategy::ShouldFetchCountry(resolution->country)) {
        FetchAndDecryptAsync(resolution->country, storeIn(resolution->countryResult));
    } else {
        // The skipped fetch has to count down as well; otherwise `pending` would stop at 1 and
        // `done` would never be called.
        storeIn(resolution->countryResult)(FetchResult::SkippedResult());
    }
}

ResolvedConfig ConfigManager::BuildFallbackConfig(const std::string& countryCode) const {
    return BuildLocalFallback(Strategy::NormalizeRequestedCountry(countryCode));
}

void ConfigManager::FetchAndDecryptAsync(const std::string& file, std::function<void(FetchResult)> done) const {
    const HttpRequest request{.url = BuildRequestUrl(file),
                              .headers = {{HeaderAuthToken, BuildAuthToken()}},
                              .timeoutSeconds = kRequestTimeoutSeconds};
    // The token travels in a header and not in the URL, so it isn't part of what is tracked here.
    _telemetry->Track("config_fetch_start", {{"url", request.url}, {"country", file}});
    Http::SendInBackground(request, [self = shared_from_this(), file, done](const HttpResponse& reply) {
        done(self->ReadReply(file, reply));
    });
}

ConfigManager::FetchResult ConfigManager::ReadReply(const std::string& file, const HttpResponse& reply) const {
    // With a protocol error the server did answer, so its status and body are kept for telemetry.
    // Other failures have just the transport's message.
    if (reply.result == HttpResult::ProtocolError) return FetchResult::Fail(reply.status, reply.body);
    if (!reply.Succeeded()) return FetchResult::Fail(0, reply.error);
    try {
        FetchResult result = DecryptEnvelope(reply.body);
        _telemetry->Track("decrypt_success", {{"key_id", result.KeyId}, {"country", file}});
        return result;
    } catch (const std::exception& error) {
        // A reply that arrived but can't be read keeps its own status, so a failure may well be
        // tracked with status 200.
        return FetchResult::Fail(reply.status, error.what());
    }
}

ConfigManager::FetchResult ConfigManager::DecryptEnvelope(const std::string& body) const {
    const json::Tree root = TryParseObject(body);
    if (!root) throw std::runtime_error("Envelope root is invalid.");
    // A body with ad_units at its root isn't encrypted and passes as it is, under the key id
    // "plain".
    if (json::Member(*root, "ad_units")) return FetchResult::SuccessResult(body, "plain");

    const std::string keyId = ReadString(*root, "key_id"), data = ReadString(*root, "data");
    if (IsBlank(data)) throw std::runtime_error("Envelope data missing.");
    const std::string key = Crypto::FromBase64(KeyFor(keyId));
    return FetchResult::SuccessResult(AesGcmCrossPlatform::Decrypt(Crypto::FromBase64(data), key), keyId);
}

// An unknown or missing id falls back to the first key in the map. If that is the wrong key, the
// GCM tag doesn't match and decryption throws, which ReadReply turns into a failed fetch.
const std::string& ConfigManager::KeyFor(const std::string& keyId) const {
    if (_keys.empty()) throw std::runtime_error("AES key not found.");
    const std::string* key = _keys.Find(keyId);
    return key ? *key : _keys.begin()->second;
}

void ConfigManager::TrackFetchFailureIfNeeded(const FetchResult& result, const char* stage,
                                              const std::string& file) const {
    if (result.Success || result.Skipped) return;
    _telemetry->Track("config_fetch_fail",
                      {{"stage", stage}, {"country", file}, {"status", result.StatusCode}, {"error", result.Error}});
}

// Runs on the thread that counted down last. A failed fetch is tracked even when the other one
// succeeded.
void ConfigManager::Conclude(const Resolution& resolution) const {
    const std::string& country = resolution.country;
    TrackFetchFailureIfNeeded(resolution.defaultResult, "default", kDefaultFile);
    TrackFetchFailureIfNeeded(resolution.countryResult, "country", country);
    const auto remote = Strategy::MergeRemoteConfig(country, BuildProductId(), resolution.defaultResult.Payload(),
                                                    resolution.countryResult.Payload());
    // The preferences store belongs to the main thread.
    _mainThread->Post([self = shared_from_this(), remote, country, done = resolution.done] {
        // The action owns copies of all it uses, as the resolution may be gone by the time the
        // main thread runs it.
        done(remote ? self->WriteCache(*remote) : self->ReadCacheOrFallBack(country));
    });
}

ResolvedConfig ConfigManager::WriteCache(const ResolvedConfig& resolved) const {
    // ReadCacheOrFallBack looks under the requested country, so this entry is found again only if
    // CountryCode is that same code.
    Preferences::SetString(BuildCacheKey(resolved.CountryCode), Strategy::SerializeResolvedConfig(resolved));
    Preferences::Save();
    return resolved;
}

ResolvedConfig ConfigManager::ReadCacheOrFallBack(const std::string& country) const {
    if (const std::string cached = Preferences::GetString(BuildCacheKey(country)); !IsBlank(cached)) {
        _telemetry->Track("config_fallback_hit", {{"source", "cache"}, {"country", country}});
        // The cached text goes through the same parser as a remote payload, so
        // SerializeResolvedConfig has to write what ParsePayload reads. If no config comes of it,
        // the local lists follow.
        const auto resolved = Strategy::BuildResolvedConfig(
            country, BuildProductId(), Strategy::ParsePayload(cached, "cache"), ConfigSource::Cache, "cache");
        if (resolved) return *resolved;
    }
    _telemetry->Track("config_fallback_hit", {{"source", "local"}, {"country", country}});
    return BuildLocalFallback(country);
}

ResolvedConfig ConfigManager::BuildLocalFallback(const std::string& country) const {
    return {.CountryCode = country,
            .ProductId = BuildProductId(),
            .PayloadCountryCode = "local",
            .KeyId = "local",
            .Source = ConfigSource::LocalFallback,
            .Rewarded = BuildLocalFallbackUnits(_options.FallbackRewarded),
            .Interstitial = BuildLocalFallbackUnits(_options.FallbackInterstitial)};
}

// The cache key and the token both contain this id, so a change to its form loses earlier caches
// and alters what the endpoint has to verify.
std::string ConfigManager::BuildProductId() const { return _options.Platform + "_" + _options.BundleId; }

std::string ConfigManager::BuildRequestUrl(const std::string& file) const {
    // Drops slashes at the end: in "host/api//" the last other character is at 7, so 8 characters
    // stay. If there is none, npos + 1 wraps to 0 and the base is empty.
    const std::string base = _options.Endpoint.substr(0, _options.Endpoint.find_last_not_of('/') + 1);
    return fmt::format("{}/{}/{}/{}.json", base, _options.Platform, _options.BundleId, file);
}

std::string ConfigManager::BuildAuthToken() const {
    // The signed text is the product id followed directly by the UTC date, so the token changes at
    // midnight UTC and depends on the device's clock.
    return Crypto::HmacSha256Hex(_options.HmacSecret, BuildProductId() + WallClock::Utc().Format("yyyyMMdd"));
}

std::string ConfigManager::BuildCacheKey(const std::string& country) const {
    return "plx_adaptive_cfg_" + BuildProductId() + "_" + country;
}

}  // namespace nuvora::Plexora::Adaptive
