/// Gets the ad units and their floors: from the endpoint, else from the cache of its last answer, else from the lists
/// given at start-up.
///
/// The manager never changes after construction, and a fetch in flight shares ownership of it. That is all it takes
/// for fetches to overlap, and to outlive the engine that began them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/config/config_resolution_strategy.h"
#include "ads/pool/action_queue.h"
#include "ads/pool/init_options.h"
#include "ads/pool/telemetry.h"

namespace nuvora {
struct HttpResponse;
}

namespace nuvora::Plexora::Adaptive {

class ConfigManager final : public std::enable_shared_from_this<ConfigManager> {
public:
    using Resolved = std::function<void(const ResolvedConfig&)>;

    static constexpr const char* HeaderAuthToken = "X-Auth-Token";

    ConfigManager(MaxAdaptiveInitOptions options, std::shared_ptr<IAdaptiveTelemetry> telemetry,
                  std::shared_ptr<ActionQueue> mainThread);

    /// Fetches the default file and the country's at once, in the background. `done` is called on the main thread.
    void ResolveAsync(const std::string& countryCode, Resolved done) const;
    ResolvedConfig BuildFallbackConfig(const std::string& countryCode) const;

private:
    struct FetchResult;
    struct Resolution;

    void FetchAndDecryptAsync(const std::string& file, std::function<void(FetchResult)> done) const;
    FetchResult ReadReply(const std::string& file, const HttpResponse& reply) const;
    FetchResult DecryptEnvelope(const std::string& body) const;
    const std::string& KeyFor(const std::string& keyId) const;
    void TrackFetchFailureIfNeeded(const FetchResult& result, const char* stage, const std::string& file) const;

    void Conclude(const Resolution& resolution) const;
    ResolvedConfig WriteCache(const ResolvedConfig& resolved) const;
    ResolvedConfig ReadCacheOrFallBack(const std::string& country) const;
    ResolvedConfig BuildLocalFallback(const std::string& country) const;

    std::string BuildProductId() const;
    std::string BuildRequestUrl(const std::string& file) const;
    std::string BuildAuthToken() const;
    std::string BuildCacheKey(const std::string& country) const;

    const MaxAdaptiveInitOptions _options;
    const std::shared_ptr<IAdaptiveTelemetry> _telemetry;
    const std::shared_ptr<ActionQueue> _mainThread;
    /// Base64 keys by id.
    OrderedMap<std::string, std::string> _keys;
};

}  // namespace nuvora::Plexora::Adaptive
