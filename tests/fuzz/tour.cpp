/*
 * Plays the game by looking up a named thing on the screen, tapping it through the session and
 * then letting frames pass. Load has to run first, because it sets the clock to the frame length
 * by which Wait turns seconds into frames. GoHome and GetThroughPopups clear the way between the
 * visits, so that each starts from a known place. Starting, winning and losing a level go straight
 * to the game's controller.
 */
#include "fuzz/tour.h"

#include <algorithm>

#include "board/flow/game_play_controller.h"
#include "board/world/screw_item.h"
#include "drive/board_hand.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "foundation/ui/view_utils.h"
#include "platform/random.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// Long frames get through the animations in few of them.
constexpr double kFrameTime = 0.2;
// Bounds GetThroughPopups, which would otherwise loop without end on a popup that no tap closes.
constexpr int kMostPopupSteps = 16;

constexpr std::string_view kEntries[] = {"DailyLoginEntry", "DailySpinEntry",       "DailyQuestEntry",
                                         "WinStreakEntry",  "StarterPackEntry",     "StarChestEntry",
                                         "PinataEntry",     "TokenLeaderboardEntry"};
constexpr std::string_view kOffers[] = {"ClaimBtn", "BtnClaim", "FREE SPIN"};
// The order matters: the first one found is tapped, so a reward is taken before BtnClose is tried.
constexpr std::string_view kWaysOut[] = {
    "ReceiveBtn", "BtnBoxRewardsNormal", "BtnLevelCoinsNormal", "Claim", "BtnOK", "ContinueBtn", "ClickBtn",
    "BtnClose"};

GamePlayController& Driver() { return GamePlayController::Instance(); }

bool IsOngoing() { return Driver().Status() == GameStatus::Ongoing; }

}  // namespace

void Tour::Load() {
    Time::UseSteppedClock(kFrameTime);
    _session.FinishLoading();
    Wait(2);
}

void Tour::VisitHome() {
    GoHome();
    for (const std::string_view entry : kEntries) {
        if (!TapIfThere(entry)) continue;
        // Stops at the first offer found, so an entry gets at most one of these taps.
        std::ranges::any_of(kOffers, [this](std::string_view offer) { return TapIfThere(offer); });
        GoHome();
    }
    if (TapIfThere("ShopTab")) TapIfThere("HomeTab");
}

void Tour::GoHome() {
    GetThroughPopups();
    // Some popups lead into a level, and some have no way out that the tour knows.
    ViewUtils::ClearPopupView();
    if (Driver().IsInGame()) Driver().BackToHome("game");
    _session.Step();
    // Again, for whatever came up on the way home.
    ViewUtils::ClearPopupView();
}

// Not by the button, since a save may rightly say that there are no lives left.
bool Tour::EnterLevel() {
    GoHome();
    GamePlayController::TrueStartGame("home");
    Wait(1);
    GetThroughPopups();
    // Read before the screws are taken, since those taps may themselves end the level.
    const bool entered = IsOngoing();
    TakeScrews(3);
    return entered;
}

void Tour::TakeScrews(int count) {
    GetThroughPopups();
    for (; count > 0 && IsOngoing(); --count) {
        // Asked anew for each tap, as the last one changed the board.
        std::vector<Ref<ScrewItem>> screws = BoardHand::FreeScrews();
        Random::Shuffle(screws);
        // Puts the screws that fit first and keeps the shuffled order within both groups. When
        // none fits, a random one of the others is tapped.
        std::ranges::stable_partition(screws, BoardHand::Fits);
        // With no free screw a frame passes instead, and it still uses up one of the count, so the
        // loop ends.
        screws.empty() ? _session.Step() : _session.Tap(screws.front()->GetNode().WorldPosition());
    }
}

void Tour::UseBoosters() {
    using Use = void (*)();
    // The plus turns each lambda into a plain function pointer. Three lambdas have three types,
    // from which the list could not be deduced.
    for (const Use use :
         {+[] { Driver().UseToolHole(); }, +[] { Driver().UseToolHammer(); }, +[] { Driver().UseMagnet(); }}) {
        if (IsOngoing()) use();
        Wait(1);
    }
}

void Tour::Win() {
    if (IsOngoing()) Driver().Debug_CompleteGame();
    Wait(2);
    GetThroughPopups();
}

void Tour::Lose() {
    if (IsOngoing()) Driver().GameFailed(FailType::NoSpace);
    Wait(1);
    GetThroughPopups();
}

// Whole frames: 0.8 seconds at 0.2 a frame are 4.
void Tour::Wait(double seconds) { _session.Step(RoundToInt(seconds / kFrameTime)); }

bool Tour::TapIfThere(std::string_view thing) {
    const auto point = Sight::TapPoint(thing);
    if (!point) return false;
    _session.Tap(*point);
    Wait(0.8);
    return true;
}

void Tour::GetThroughPopups() {
    for (int step = 0; step < kMostPopupSteps && ViewUtils::GetPopupViewCount() > 0; ++step) {
        // A tapped way out ends this step, and the popups are counted again before the next.
        if (std::ranges::any_of(kWaysOut, [this](std::string_view way) { return TapIfThere(way); })) continue;
        // An egg wants many taps, and a wheel wants time.
        for (int tap = 0; tap < 3; ++tap) _session.Tap(Vec2(0));
    }
}

}  // namespace nuvora
