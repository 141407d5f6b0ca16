// Abuses the running level: taps as fast as frames come, with boosters, restarts and focus changes thrown in.

#include <algorithm>

#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "board/world/game_world.h"
#include "board/world/holder_area.h"
#include "board/world/screw_item.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "engine/scene/scene.h"
#include "foundation/ui/view_utils.h"
#include "platform/random.h"

namespace nuvora {
namespace {

// Plays at random against the running level and checks after moves that no screw has been lost or
// doubled. Each move is one action by Monkey: getting past a finished, failed or paused level, a
// restart, a loss of focus, or a tap that boosters may precede. While the level is ongoing,
// BrokenInvariant then compares the game state with the board and the holder's view, and the first
// mismatch fails the line.
GamePlayController& Driver() { return GamePlayController::Instance(); }

/// Every screw that a box wants is on the board, in the holder, in the pool or in a box, and the holder shows its own.
std::string BrokenInvariant() {
    const GameState& state = Driver().CurrentGameState();
    int screws = state.HolderScrewsCount() + std::ssize(state.ClearedScrewsPool()) +
                 kScrewsPerStage * std::ssize(state.CompletedStages());
    // The remainder makes a full box count as 0 here, since full boxes enter the sum through
    // CompletedStages(). With 3 screws to a box, 1 free hole means 2 screws, while 3 free holes
    // and 0 free holes both mean none.
    for (const auto* boxes : {&state.CurrentStages(), &state.WaitingStages()})
        for (const StagePtr& box : *boxes) screws += (kScrewsPerStage - box->AvailableHoles()) % kScrewsPerStage;
    // Leaderboard tokens are left out, as no box wants them.
    for (const Ref<ScrewItem>& screw : Driver().GetFirstGuideScrewItems())
        screws += !screw->Model()->IsLeaderboardToken();
    // Tests for equality, so a screw counted twice is caught as well as one that vanished.
    if (screws != kScrewsPerStage * state.AllStagesCount()) return fmt::format("{} screws are accounted for", screws);

    for (int slot = 0; slot < std::ssize(state.HolderScrews()); ++slot)
        if (Driver().World()->Holder()->GetCollectState(slot) != (state.HolderScrews()[slot] != nullptr))
            return fmt::format("the holder and its view differ at slot {}", slot);
    if (state.IsLevelDone() && state.HolderScrewsCount() + std::ssize(state.ClearedScrewsPool()) > 0)
        return "every box is full, but screws are left over";
    return {};
}

// All choices come from one seeded generator, so a seed repeats the same draws. Which draws are
// made depends on the level's status, because the chance is tested after the status.
class Monkey final {
public:
    Monkey(Session& session, int seed) : _session(session), _dice(seed) {}

    void Act() {
        // Result popups are skipped, so that nearly all the time goes to the board.
        if (Driver().Status() == GameStatus::Completed) return AfterPopups([] { Driver().NextGame(); });
        // A failed or paused level isn't left at once: until the draw succeeds, moves fall through
        // to the lines below and go on tapping.
        if (Driver().Status() == GameStatus::Failed && Chance(20)) return AfterPopups([] { Driver().Revive("ads"); });
        if (Driver().Status() == GameStatus::Paused && Chance(60)) return AfterPopups([] { Driver().ResumeGame(); });
        if (Chance(900)) return AfterPopups([] { Driver().Restart(); });
        if (Chance(150)) return LoseFocus();
        if (Driver().Status() == GameStatus::Ongoing) UseBooster();
        TapScrew();
    }

private:
    bool Chance(int oneIn) { return _dice.Next(oneIn) == 0; }

    void AfterPopups(const Action& action) {
        // Open popups are cleared before the action, so that none is left over the level it brings
        // up.
        ViewUtils::ClearPopupView();
        action();
        _session.Step();
    }

    void LoseFocus() {
        Scene::NotifyFocus(false);
        _session.Step(_dice.Next(1, 30));
        Scene::NotifyFocus(true);
    }

    void UseBooster() {
        // The three draws are independent: one move can use several boosters, and a tap still
        // follows.
        if (Chance(100)) Driver().UseToolHole();
        if (Chance(120)) Driver().UseToolHammer();
        if (Chance(200)) Driver().UseMagnet();
    }

    void TapScrew() {
        // About one move in five picks from all the screws on the board, blocked ones included;
        // the rest pick a free one.
        const auto screws = Chance(5) ? Driver().GetFirstGuideScrewItems() : BoardHand::FreeScrews();
        // Steps even with nothing to tap, so that running animations can go on and free a screw.
        if (screws.empty()) return _session.Step();
        _session.Tap(screws[_dice.Next(std::ssize(screws))]->GetNode().WorldPosition());
    }

    Session& _session;
    RandomGenerator _dice;
};

const Command kMonkey("monkey", [](Session& session, const Outline& line) {
    Monkey monkey(session, line.Get("seed", 1));
    for (int move = line.Get("moves", 1000); move > 0; --move) {
        monkey.Act();
        // Act may have finished, failed or paused the level, and the counts are compared only
        // during play.
        if (Driver().Status() != GameStatus::Ongoing) continue;
        if (const std::string broken = BrokenInvariant(); !broken.empty()) line.Fail(broken);
    }
});

}  // namespace
}  // namespace nuvora
