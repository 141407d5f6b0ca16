#pragma once

#include <functional>
#include <string>

#include "base/ordered_map.h"

namespace nuvora {

/// Install attribution and revenue reports (Adjust). It calls back on a thread of its own.
class AttributionService {
public:
    /// Gets an empty text for an install that no campaign brought.
    using CampaignCallback = std::function<void(const std::string& campaign)>;

    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Error };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool allowSuppressLogLevel = false;
        LogLevel logLevel = LogLevel::Error;
        /// Holds the first session back until `EndFirstSessionDelay`.
        bool delayFirstSession = false;
        CampaignCallback onAttributionChanged;
    };

    struct Purchase {
        std::string eventToken;
        double revenue = 0;
        std::string currency;
        std::string productId;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
        OrderedMap<std::string, std::string> callbackParameters = {};
    };

    virtual ~AttributionService() = default;

    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(Config config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    virtual void GetAttribution(CampaignCallback callback) = 0;
    virtual void GetAdvertisingId(std::function<void(const std::string& id)> callback) = 0;
    /// The id that the service itself has given this device.
    virtual void GetAdid(std::function<void(const std::string& id)> callback) = 0;
    virtual void TrackPurchase(const Purchase& purchase) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace nuvora
