/*
 * Plays the board as a finger would, by choosing a free screw and tapping it through the session.
 * Each Take method hands two choosers to the common Take: one is asked while things may still be
 * moving, the other only when the board has been still for a while. PlayOut repeats one such
 * method, with GetToTheBoard before each turn to get past popups. The hand counts its taps and the
 * fullest holder over its whole life, so a new attempt needs a new hand.
 */
#include "drive/board_hand.h"

#include <algorithm>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/state/screw_anim_item.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/screw_item.h"
#include "drive/move_planner.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "platform/random.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// Time for a jam that has been let go to fall or swing out of the way.
constexpr double kFallTime = 1.2;
// Passes after each tap, before the holder is counted.
constexpr double kTapPause = 0.1;
/// More taps than any level has screws; a hand that gets no further is tapping at something that covers the board.
constexpr int kMaxTaps = 600;
/// What leads from a popup, or from home, to the board at no cost; the first that a tap can reach is taken.
constexpr std::string_view kWaysOn[] = {"Retry", "BtnOK", "BtnClose", "PLAY"};

GamePlayController& Driver() { return GamePlayController::Instance(); }
bool TakesTaps() { return Driver().Status() == GameStatus::Ongoing && !Driver().IsForbidOperation(); }

// Searches the free screws from the last to the first. Null if none is as asked.
Ref<ScrewItem> TopmostThatFits(bool fits) {
    const std::vector<Ref<ScrewItem>> screws = BoardHand::FreeScrews();
    const auto found =
        std::find_if(screws.rbegin(), screws.rend(), [&](auto& screw) { return BoardHand::Fits(screw) == fits; });
    return found == screws.rend() ? nullptr : *found;
}

Ref<ScrewItem> Fitting() { return TopmostThatFits(true); }
Ref<ScrewItem> Spare() { return TopmostThatFits(false); }
// Prefers a screw that has no hole to go to, which makes this the choice for playing badly.
Ref<ScrewItem> Any() { return Spare() ? Spare() : Fitting(); }
// For a Take method that sits out one of the two phases.
Ref<ScrewItem> Nothing() { return nullptr; }

// A new planner for each question, so that no plan is carried over from an earlier state of the
// board.
Ref<ScrewItem> Obvious() { return MovePlanner().Obvious(); }
Ref<ScrewItem> Digging() { return MovePlanner().Digging(); }

Ref<ScrewItem> AtRandom() {
    const std::vector<Ref<ScrewItem>> screws = BoardHand::FreeScrews();
    return screws.empty() ? nullptr : screws[Random::Range(0, static_cast<int>(screws.size()))];
}

/// The full-screen button of the first level's guide, while that is explaining something.
Ref<Button> GuideMask() {
    const Ref<Node> guide = UIManager::Instance().GetPopupUI("UI/Guide/FirstLevelGuideView");
    return guide ? guide->GetInChildren<Button>(false) : Ref<Button>();
}

/// The tutorial is a popup too, but lets taps through to the screws.
bool IsBehindPopup() {
    // With the tutorial open one popup is allowed: alone it gives 1 > 1, which is false, while a
    // second popup on top gives 2 > 1.
    return ViewUtils::GetPopupViewCount() > (ViewUtils::GetPopupView("FirstLevelGuideView") ? 1 : 0);
}

bool IsFlying(const Ref<ScrewAnimItem>& screw) {
    return screw->ItemState() == ScrewAnimItemState::MovingToHolder ||
           screw->ItemState() == ScrewAnimItemState::MovingToStage;
}

}  // namespace

std::vector<Ref<ScrewItem>> BoardHand::FreeScrews() {
    std::vector<Ref<ScrewItem>> screws = Driver().GetFirstGuideScrewItems();
    // Works on the hand's own list. What stays is shown in colour, can be clicked and is not held
    // back by its attribute.
    std::erase_if(screws, [](const Ref<ScrewItem>& screw) {
        return screw->CurrentDisplayState() != JamDisplayState::Color || !screw->CanClick() || !screw->CheckAttribute();
    });
    return screws;
}

bool BoardHand::Fits(const Ref<ScrewItem>& screw) {
    const ScrewModel& model = *screw->Model();
    // A leaderboard token fits even when there is no hole for it.
    return model.IsLeaderboardToken() || Driver().World()->FindTargetHoleForScrew(model).location.IsValid();
}

bool BoardHand::IsOver() {
    return Driver().Status() == GameStatus::Failed || Driver().Status() == GameStatus::Completed;
}

// A full box, a box moving in and a screw in flight all mean that the board is about to change, so
// a choice made now could be outdated at once.
bool BoardHand::AtRest() {
    if (!TakesTaps()) return false;
    const GameWorld& world = *Driver().World();
    const std::vector<StagePtr>& boxes = Driver().CurrentGameState().CurrentStages();
    return std::ranges::none_of(boxes, &StageState::AllFilled) &&
           world.StageArea()->GetStageItemsCount(StageItemState::MovingInToArea) == 0 &&
           std::ranges::none_of(world.GetNode().GetAllInChildren<ScrewAnimItem>(), IsFlying);
}

// Takes a fitting screw as soon as there is one and has nothing to fall back on, so it returns
// false if none turns up during the wait.
bool BoardHand::TakeFitting() { return Take(Fitting, Nothing); }
bool BoardHand::TakeSpare() { return Take(Nothing, Spare); }
// An obvious move is made at once, while digging waits until falling jams have had time to uncover
// something better.
bool BoardHand::TakeBest() { return Take(Obvious, Digging); }
bool BoardHand::TakeAny() { return Take(Nothing, AtRandom); }
bool BoardHand::TakeWorst() { return Take(Nothing, Any); }

// The order of the conditions matters: GetToTheBoard would tap its way out of a level that is
// already over and begin another attempt, so IsOver is asked first.
void BoardHand::PlayOut(bool (BoardHand::*take)()) {
    while (_taps < kMaxTaps && !IsOver() && GetToTheBoard() && (this->*take)()) continue;
}

bool BoardHand::GetToTheBoard() {
    constexpr double kReadingTime = 0.5;
    for (double waited = 0; waited < 2 * Session::kPatience; waited += kReadingTime) {
        if (Driver().Status() == GameStatus::Ongoing && !IsBehindPopup()) return true;
        const bool wasOver = IsOver();
        _session.Wait(kReadingTime);
        // The level ended during this wait, so the caller must see that before anything is tapped.
        // If it was over from the start, the loop goes on to the popup's button and into the next
        // attempt.
        if (IsOver() && !wasOver) return false;
        const auto way =
            std::ranges::find_if(kWaysOn, [](std::string_view word) { return Sight::TapPoint(word).has_value(); });
        // If no way on can be reached yet, the loop just waits another turn.
        if (way != std::end(kWaysOn)) _session.Tap(*Sight::TapPoint(*way));
    }
    return false;
}

// Returns false if the level ends or the wait runs out before a screw is chosen.
bool BoardHand::Take(Choice atOnce, Choice atRest) {
    Ref<ScrewItem> screw;
    double lastStir = Time::Real();
    _session.WaitUntil([&] {
        // While the guide covers the screen, no screw is chosen; a tap in the middle moves the
        // guide on.
        if (const Ref<Button> mask = GuideMask()) {
            if (mask->AcceptsInput()) _session.Tap(Vec2(0));
            return IsOver();
        }
        // Every stir starts the still time again, so `atRest` is asked only after kFallTime
        // without one.
        if (!AtRest()) lastStir = Time::Real();
        if (TakesTaps()) screw = atOnce();
        if (!screw && Time::Real() - lastStir > kFallTime) screw = atRest();
        return screw || IsOver();
    });
    if (!screw) return false;
    _session.Tap(screw->GetNode().WorldPosition());
    ++_taps;
    _session.Wait(kTapPause);
    // The tap may have led out of the game, and then there is no holder to count.
    if (Driver().IsInGame()) _fullestHolder = std::max(_fullestHolder, Driver().CurrentGameState().HolderScrewsCount());
    return true;
}

// Clears away popups, opens the game view if no game is running, and sets the level before
// anything is started, so that the start finds this level as the current one.
void StartLevel(Session& session, const LevelPtr& level) {
    ViewUtils::ClearPopupView();
    if (!Driver().IsInGame()) UIManager::Instance().ShowGameView();
    GameDataController::Instance().SetCurrentLevel(level);
    GameDataController::Instance().StartGame();
    Driver().StartGame("debug");
    session.Step(2);
}

}  // namespace nuvora
