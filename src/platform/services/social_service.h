#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace nuvora {

/// App events and deferred links (Facebook). It calls back on the main thread.
class SocialService {
public:
    using Parameters = OrderedMap<std::string, std::variant<std::string, float>>;

    struct Options {
        std::string appId;
        std::string clientToken;
        bool cookie = false;
        bool logging = false;
        bool status = false;
        bool xfbml = false;
        bool frictionlessRequests = false;
        std::string locale;
        /// Told false when the service's own screens cover the game, and true when they are gone.
        std::function<void(bool isGameShown)> onHide;
        /// Called when the start-up is over, whether it worked or not.
        std::function<void()> onInitialized;
    };

    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Options options) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    /// The link is empty when the install came from none.
    virtual void FetchDeferredAppLink(std::function<void(const std::string& url)> callback) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) = 0;
};

}  // namespace nuvora
