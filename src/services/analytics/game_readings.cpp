#include "services/analytics/game_readings.h"

#include "foundation/core/android_memory_utils.h"

namespace nuvora {

// TODO: PlayerDataController, GameDataController, LocalizationController and ShopData.
GameReadings::Player GameReadings::OfPlayer() { return {}; }

// TODO: GamePlayController.
GameReadings::Level GameReadings::OfLevel() { return {}; }

// TODO: GameDataController.
GameReadings::Tokens GameReadings::OfTokens() { return {}; }

GameReadings::Memory GameReadings::OfMemory() {
    return {AndroidMemoryUtils::IsLowMemory(), AndroidMemoryUtils::GetAppPSS_MB(),
            AndroidMemoryUtils::GetSystemAvailableMB()};
}

// TODO: AdRewardController.
GameReadings::Ads GameReadings::OfAds() { return {}; }

// TODO: NotificationController::GetLastNotification.
std::string GameReadings::LaunchNotificationData() { return {}; }

}  // namespace nuvora
