#pragma once

#include <cstdint>
#include <string>

namespace nuvora {

/// All that the tracker reads from the rest of the game by itself, in one place.
class GameReadings final {
public:
    struct Player {
        std::string diffCurve;
        int levelIndex = 0;
        int levelIndexLog = 0;
        std::string levelName;
        std::string levelVersion;
        int coins = 0;
        int holes = 0;
        int hammers = 0;
        int magnets = 0;
        int lives = 0;
        float infiniteLifeSeconds = 0;
        std::string language;
        bool noAds = false;
    };

    /// The running level.
    struct Level {
        int activeSeconds = 0;
        std::string phase;
        int tickersShown = 0;
        /// The percentage of its screws that are off the board.
        int progress = 0;
        int boxesCleared = 0;
        int boxCount = 0;
    };

    /// The running level's leaderboard tokens.
    struct Tokens {
        int collected = 0;
        int target = 0;
        int multiplier = 1;
    };

    struct Memory {
        bool isLow = false;
        int64_t appMb = -1;
        int64_t availableMb = -1;
    };

    struct Ads {
        int videosReady = 0;
        int interstitialsReady = 0;
        int videosLoaded = 0;
        int interstitialsLoaded = 0;
    };

    static Player OfPlayer();
    static Level OfLevel();
    static Tokens OfTokens();
    static Memory OfMemory();
    static Ads OfAds();
    /// The data of the notification that opened the game; empty when none did.
    static std::string LaunchNotificationData();
};

}  // namespace nuvora
