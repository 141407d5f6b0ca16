#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "services/startup/game_config.h"

namespace nuvora {

/// Starts the outside services in their fixed order, logs the player in, and turns the reply into
/// the user record and the live remote configuration.
class SdkHelper final {
public:
    /// Called on the main thread; `code` is the name of the user service's code.
    using LoginCallback = std::function<void(bool success, const std::string& code)>;

    /// What `LogAdjustRevenue` needs to know of an ad.
    struct AdRevenue {
        double revenue = 0;
        std::string networkName;
        std::string adUnitId;
        std::string placement;
    };

    static constexpr const char* AttributionKey = "AttributionKey";
    /// Seconds to wait before each further try at the login or the server clock.
    static constexpr std::array<int, 12> RetryIntervals = {5, 10, 20, 30, 60, 60, 60, 300, 300, 300, 300, 300};

    /// Without a `GameConfig`, nothing starts.
    static void InitSdk();
    static const std::optional<nuvora::GameConfig>& GameConfig();
    /// The version of the first launch on this device.
    static std::string GetInstallVersion();

    static void Login(LoginCallback onLoginComplete);
    static bool IsLogin();
    static void SetUserGroup();
    /// Adopts a login reply. False, with nothing changed, when it cannot be read.
    static bool ConvertLoginOutput(bool result, const std::string& content);
    static void OnLoginComplete();

    /// The reply with its campaign and region overrides applied, or unchanged if any is malformed.
    static std::string CheckRemoteConfig(const std::string& json);
    /// Applies the overrides anew to the last reply.
    static void ReloadConfig();
    static std::string GetCampaign();
    static void DebugSetCampaign(const std::string& campaign);

    // These do nothing while their service has not been started.
    static void LogFBPurchase(double price, const std::string& productId, const std::string& type);
    static void LogFBAdImpression(double price);
    static void LogAdjustPurchase(double price, const std::string& productId);
    static void LogAdjustRevenue(const AdRevenue& ad, double defaultRevenue, const std::string& cacheState);

    static void OnHideApp(bool isGameShown);
    /// Only other platforms ask for permission to track.
    static void ShowIdfa() {}
};

}  // namespace nuvora
