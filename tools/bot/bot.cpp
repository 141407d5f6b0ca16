/*
 * Plays one level in a running game and sums up how it went. PlayLevel gives the game a data
 * folder of its own, PlayIn keeps the session and repeats PlayAttempt until a win or the last
 * attempt, and a BoardHand does the tapping. An exception ends the level and leaves its outcome at
 * `Broken`.
 */
#include "bot/bot.h"

#include <fmt/core.h>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "foundation/ui/view_utils.h"

namespace nuvora {
namespace {

GamePlayController& Driver() { return GamePlayController::Instance(); }

/// Level 1 is played as a new player meets it, tutorial and all.
void Launch(Session& session, int number, const BotOptions& options) {
    constexpr int64_t kSeedsPerRun = 1000;
    // Each level of a run gets its own seed: run 2 plays level 7 with 2007. Runs stay apart while
    // level numbers are below 1000.
    const std::string line =
        fmt::format("start level={} seed={} guides={} remote={{misc_config={{use_v3={}}}}}", number,
                    options.seed * kSeedsPerRun + number, number == 1 ? "new" : "seen", options.v3);
    Command::All().at("start")(session, Outline::Parse(line, "bot").front());
    session.Wait(1);
    if (Driver().IsInGame()) return;
    ViewUtils::ClearPopupView();
    GamePlayController::TrueStartGame("debug");
}

/// True for a win. Throws unless the attempt ends, and with a popup.
bool PlayAttempt(Session& session, const BotOptions& options, BotResult& result) {
    BoardHand hand(session);
    // After a loss this also leads from the popup back to the board.
    if (!hand.GetToTheBoard()) throw std::runtime_error("the level does not start");
    result.hard = GameDataController::Instance().CurrentLevel()->is_hard;
    hand.PlayOut(options.careless ? &BoardHand::TakeAny : &BoardHand::TakeBest);
    result.taps = hand.Taps();
    result.fullestHolder = hand.FullestHolder();
    // PlayOut also returns when it finds no screw to take, so the end of the level is checked
    // separately.
    if (!session.WaitUntil(BoardHand::IsOver)) throw std::runtime_error("stuck, with nothing to tap");
    if (!session.WaitUntil([] { return ViewUtils::GetPopupAndTopCount() > 0; }))
        throw std::runtime_error("no popup follows");
    // Kept through a later win, so the result can still tell what the last loss was.
    if (Driver().Status() == GameStatus::Failed) result.lastLoss = Driver().LastFailType();
    return Driver().Status() == GameStatus::Completed;
}

BotResult PlayIn(const std::filesystem::path& dataDir, int number, const BotOptions& options) {
    // The session ends with this function, before PlayLevel removes the folder it works in.
    Session session({.dataDir = dataDir});
    BotResult result;
    try {
        Launch(session, number, options);
        bool won = false;
        while (!won && result.attempts < options.attempts) {
            // Counted before it is played, so a broken attempt counts too.
            ++result.attempts;
            won = PlayAttempt(session, options, result);
        }
        result.outcome = won ? BotResult::Outcome::Won : BotResult::Outcome::Lost;
    } catch (const std::exception& error) {
        fmt::print(stderr, "level {}: {}\nOn the screen:\n{}", number, error.what(),
                   session.Launched() ? Sight::Describe() : "");
    }
    return result;
}

}  // namespace

BotResult PlayLevel(int number, const BotOptions& options) {
    const std::filesystem::path dataDir = MakeTemporaryFolder();
    const BotResult result = PlayIn(dataDir, number, options);
    std::filesystem::remove_all(dataDir);
    return result;
}

}  // namespace nuvora
