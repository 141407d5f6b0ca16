/*
 * Gathers what analytics events report about the game by asking the singleton controllers at the
 * moment of the call. Nothing is cached here, so two readings taken apart may disagree. The
 * player's values come one by one, while level, token, memory and ad figures are each collected
 * into a small struct. A missing curve, world, leaderboard token or notification becomes an empty
 * text or a default number.
 */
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

namespace {

const PlayerDataController& PlayerData() { return PlayerDataController::Instance(); }

}  // namespace

std::string GameReadings::Player::DiffCurve() {
    const NuvoraDiffCurve* curve = GameDataController::Instance().CurrentDiffCurve();
    return curve ? curve->ToString() : "";
}

int GameReadings::Player::LevelIndex() { return PlayerData().CurLevelIndex(); }
int GameReadings::Player::LevelIndexLog() { return PlayerData().CurLevelIndexLog(); }
std::string GameReadings::Player::LevelName() { return PlayerData().CurLevelName(); }
std::string GameReadings::Player::LevelVersion() { return GameDataController::Instance().GetLevelVersion(); }
int GameReadings::Player::Coins() { return PlayerData().Coin(); }
int GameReadings::Player::Holes() { return PlayerData().HoleNum(); }
int GameReadings::Player::Hammers() { return PlayerData().HammerNum(); }
// The player data keeps this count under BoxNum. It is a different reading from the box figures of
// OfLevel, which come from the level driver.
int GameReadings::Player::Magnets() { return PlayerData().BoxNum(); }
int GameReadings::Player::Lives() { return PlayerData().CurEnergy(); }
float GameReadings::Player::InfiniteLifeSeconds() { return PlayerData().InfiniteEnergyTime(); }

std::string GameReadings::Player::Language() {
    return std::string(EnumName(LocalizationController::Instance().CurrentAppLanguage()));
}

bool GameReadings::Player::NoAds() { return ShopController::Instance().Data().IsNoAdUser(); }

GameReadings::Level GameReadings::OfLevel() {
    const GamePlayController& driver = GamePlayController::Instance();
    // The world pointer may be null, and then the ticker count is 0 while the other fields are
    // still read from the driver.
    return {.activeSeconds = driver.GetLevelUseTime(),
            .phase = std::string(EnumName(driver.CurrentGameState().CurrentPhase())),
            .tickersShown = driver.World() ? driver.World()->ShowScrollingTickerTimes() : 0,
            .progress = driver.GetProgress(),
            .boxesCleared = driver.LevelClearBoxCount(),
            .boxCount = driver.GetBoxTotalCount()};
}

GameReadings::Tokens GameReadings::OfTokens() {
    const GameDataController& level = GameDataController::Instance();
    // Leaves the struct's own defaults, 0 collected, 0 target and a multiplier of 1.
    if (!level.HasLeaderboardToken()) return {};
    // The starting count is subtracted: with 5 at the start and 12 now, 7 is reported. The braces
    // fill the fields by position and the counts look alike to the compiler, so this order must
    // follow the declaration of Tokens.
    return {level.CollectedLeaderboardTokenCount() - level.StartCurrentRankingTokenCount(),
            level.LeaderboardTargetTokenCount(), level.LeaderboardStreakMultiplierValue()};
}

GameReadings::Memory GameReadings::OfMemory() {
    return {AndroidMemoryUtils::IsLowMemory(), AndroidMemoryUtils::GetAppPSS_MB(),
            AndroidMemoryUtils::GetSystemAvailableMB()};
}

GameReadings::Ads GameReadings::OfAds() {
    const AdRewardController& ads = AdRewardController::Instance();
    // Also filled by position: the two current cache counts first, then the two history counts,
    // with videos before interstitials in each pair.
    return {ads.VideoCacheCount(), ads.InterstitialCacheCount(), ads.HistoryVideoCacheCount(),
            ads.HistoryInterstitialCacheCount()};
}

std::string GameReadings::LaunchNotificationData() {
    const auto notification = NotificationController::Instance().GetLastNotification();
    return notification ? notification->data : "";
}

}  // namespace nuvora
