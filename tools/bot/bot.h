/// Plays one level of the real game, attempt after attempt, with no booster, ad or revive.
#pragma once

#include <cstdint>

#include "board/state/game_status.h"

namespace nuvora {

struct BotOptions {
    int64_t seed = 1;
    int attempts = 5;
    /// Taps any free screw.
    bool careless = false;
    /// The box generator V3 instead of V2.
    bool v3 = false;
};

/// Plain data, since it is handed from one process to another.
struct BotResult {
    /// `Broken`: an attempt came to no end, or the game logged an error or died.
    enum class Outcome { Broken, Lost, Won };

    Outcome outcome = Outcome::Broken;
    bool hard = false;
    int attempts = 0;
    FailType lastLoss = FailType::None;
    /// Of the last attempt.
    int taps = 0;
    int fullestHolder = 0;
};

/// Launches the game, so it can be called once in the life of a process. What goes wrong is told on standard error.
BotResult PlayLevel(int number, const BotOptions& options);

}  // namespace nuvora
