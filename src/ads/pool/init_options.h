/// What the ad engine is started with. Addresses, secrets and units come from the caller; none is built in.
#pragma once

#include <string>
#include <vector>

namespace nuvora::Plexora::Adaptive {

struct AesKeyEntry {
    std::string KeyId;
    std::string Base64Key;
};

/// A unit that the engine starts on at once, and stays on when no other configuration can be had.
struct FallbackAdUnit {
    std::string AdUnitId;
    double Floor = 0;
};

struct MaxAdaptiveInitOptions {
    std::string Endpoint;
    std::string Platform;
    std::string BundleId;
    std::string HmacSecret;
    std::vector<AesKeyEntry> AesKeys;
    std::vector<FallbackAdUnit> FallbackRewarded;
    std::vector<FallbackAdUnit> FallbackInterstitial;
    int LoadingTimeoutSeconds = 300;
    int ShowingTimeoutSeconds = 300;
    /// 0 turns the periodic refresh off.
    int RefreshCooldownSeconds = 21600;
    /// 0 is no cap.
    int RewardedCacheCap = 0;
    int InterstitialCacheCap = 0;
};

}  // namespace nuvora::Plexora::Adaptive
