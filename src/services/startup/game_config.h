#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/game/ad_unit_entry.h"
#include "base/reflect.h"

namespace nuvora {

/// How the outside services know this build: the resource "GameConfig.asset".
struct GameConfig {
    /// The base domain of the logger and the user service.
    std::string baseUrl;
    std::string adjustKey;
    std::vector<AdUnitEntry> rewardedAdUnits;
    std::vector<AdUnitEntry> interstitialAdUnits;
    std::string bannerId;
    /// Without an id, that service is not started.
    std::string buglyAppId;
    std::string facebookId;
    std::string facebookClientToken;
    std::string webClientId;
    std::string iOSAppId;
    /// The ad-unit configuration endpoint. The settings below "ad_config" override its three secrets.
    std::string oaEndpoint;
    std::string oaHmacSecret;
    std::string oaAesKeyId;
    std::string oaAesKeyBase64;

    /// Nothing when the resource is missing or unreadable.
    static std::optional<GameConfig> Load();

    NV_RECORD(GameConfig, baseUrl, adjustKey, rewardedAdUnits, interstitialAdUnits, bannerId, buglyAppId, facebookId,
              facebookClientToken, webClientId, iOSAppId, oaEndpoint, oaHmacSecret, oaAesKeyId, oaAesKeyBase64)
};

}  // namespace nuvora
