#pragma once

#include <cstdint>
#include <string>

namespace nuvora {

/// All that the tracker reads from the rest of the game by itself, in one place.
class GameReadings final {
public:
    /// The player's state, a value at a time, so that the tracker can read each as it adds its key: one that cannot
    /// be read leaves those before it in the event.
    struct Player {
        static std::string DiffCurve();
        static int LevelIndex();
        static int LevelIndexLog();
        static std::string LevelName();
        static std::string LevelVersion();
        static int Coins();
        static int Holes();
        static int Hammers();
        static int Magnets();
        static int Lives();
        static float InfiniteLifeSeconds();
        static std::string Language();
        static bool NoAds();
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

    static Level OfLevel();
    static Tokens OfTokens();
    static Memory OfMemory();
    static Ads OfAds();
    /// The data of the notification that opened the game; empty when none did.
    static std::string LaunchNotificationData();
};

}  // namespace nuvora
