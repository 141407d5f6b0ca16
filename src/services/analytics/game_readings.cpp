#include "services/analytics/game_readings.h"

#include "ads/game/ad_reward_controller.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "board/world/game_world.h"
#include "economy/shop/shop_controller.h"
#include "foundation/core/android_memory_utils.h"
#include "foundation/localisation/localization_controller.h"
#include "shell/notifications/notification_controller.h"

namespace nuvora {

GameReadings::Player GameReadings::OfPlayer() {
    const PlayerDataController& player = PlayerDataController::Instance();
    const GameDataController& levels = GameDataController::Instance();
    const NuvoraDiffCurve* curve = levels.CurrentDiffCurve();
    return {.diffCurve = curve ? curve->ToString() : "",
            .levelIndex = player.CurLevelIndex(),
            .levelIndexLog = player.CurLevelIndexLog(),
            .levelName = player.CurLevelName(),
            .levelVersion = levels.GetLevelVersion(),
            .coins = player.Coin(),
            .holes = player.HoleNum(),
            .hammers = player.HammerNum(),
            .magnets = player.BoxNum(),
            .lives = player.CurEnergy(),
            .infiniteLifeSeconds = player.InfiniteEnergyTime(),
            .language = std::string(EnumName(LocalizationController::Instance().CurrentAppLanguage())),
            .noAds = ShopController::Instance().Data().IsNoAdUser()};
}

GameReadings::Level GameReadings::OfLevel() {
    const GamePlayController& driver = GamePlayController::Instance();
    return {.activeSeconds = driver.GetLevelUseTime(),
            .phase = std::string(EnumName(driver.CurrentGameState().CurrentPhase())),
            .tickersShown = driver.World() ? driver.World()->ShowScrollingTickerTimes() : 0,
            .progress = driver.GetProgress(),
            .boxesCleared = driver.LevelClearBoxCount(),
            .boxCount = driver.GetBoxTotalCount()};
}

GameReadings::Tokens GameReadings::OfTokens() {
    const GameDataController& level = GameDataController::Instance();
    if (!level.HasLeaderboardToken()) return {};
    return {level.CollectedLeaderboardTokenCount() - level.StartCurrentRankingTokenCount(),
            level.LeaderboardTargetTokenCount(), level.LeaderboardStreakMultiplierValue()};
}

GameReadings::Memory GameReadings::OfMemory() {
    return {AndroidMemoryUtils::IsLowMemory(), AndroidMemoryUtils::GetAppPSS_MB(),
            AndroidMemoryUtils::GetSystemAvailableMB()};
}

GameReadings::Ads GameReadings::OfAds() {
    const AdRewardController& ads = AdRewardController::Instance();
    return {ads.VideoCacheCount(), ads.InterstitialCacheCount(), ads.HistoryVideoCacheCount(),
            ads.HistoryInterstitialCacheCount()};
}

std::string GameReadings::LaunchNotificationData() {
    const auto notification = NotificationController::Instance().GetLastNotification();
    return notification ? notification->data : "";
}

}  // namespace nuvora
