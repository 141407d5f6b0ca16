/*
 * Checks the reward flights by writing a letter into one string for each callback or event, so
 * that comparing the string tests their number and their order at once. A test starts a flight,
 * lets engine time run, then reads the string and asks whether the overlay still exists. Coin
 * arrivals are noted in each test, the tool and goal events only where a test subscribes to them.
 */
#include "board/data/common_reward.h"
#include "economy/fly/fly_animation_manager.h"
#include "economy/fly/fly_coin_item.h"
#include "engine/input/hit_test.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/view_utils.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using Fly = FlyAnimationManager;

constexpr Vec2 kFrom{1, -3};
constexpr Vec2 kTo{-3, 7};

/// Everything that happens leaves a letter: arrivals of coins a dot.
class Flight : public EngineTest {
protected:
    Flight() {
        MountContent();
        EventUtil::Subscribe(Events::PlayGetCoinAnim, &subscriber, Note('.'));
    }

    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    static Ref<Node> Overlay() { return ViewUtils::GetPopupView("FlyAnimationView"); }

    std::string notes;
};

TEST_F(Flight, AtMostTwentyCoinsFlyAndEndOnTheirTarget) {
    Fly::PlayLevelCompleteFlyCoinAnimation(45, kFrom, kTo, Note('F'), Note('C'));
    RunSeconds(2);
    // Of the 45 coins asked for, 20 arrive, and C comes just before the dot of the last one.
    EXPECT_EQ(notes, "F" + std::string(19, '.') + "C.");
    for (const Ref<FlyCoinItem>& coin : Overlay()->GetAllInChildren<FlyCoinItem>())
        EXPECT_LT(glm::distance(coin->GetNode().WorldPosition(), kTo), 0.001f);
    // Two seconds in, the overlay still takes the tap at the origin; 0.7 seconds later it must be
    // gone.
    EXPECT_TRUE(HitTest(Vec2(0)).graphic);
    RunSeconds(0.7);
    EXPECT_FALSE(Overlay());
}

TEST_F(Flight, WithoutCoinsOnlyTheChestFlightCompletes) {
    // With no coins the chest flight still calls its last callback but not its first, while the
    // level flight below calls neither.
    Fly::PlayStarChestFlyCoinAnimation(0, kFrom, kTo, Note('f'), Note('c'));
    RunFrames();
    EXPECT_FALSE(HitTest(Vec2(0)).graphic);
    Fly::PlayLevelCompleteFlyCoinAnimation(0, kFrom, kTo, Note('F'), Note('C'));
    RunSeconds(3);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(Overlay());
}

TEST_F(Flight, AClosedOverlayStartsNothingMore) {
    Fly::PlayLevelCompleteFlyCoinAnimation(20, kFrom, kTo, Note('F'), Note('C'));
    RunSeconds(0.2);
    Fly::ForceCloseAnimView();
    // Closed twice, because a second call must do no harm. The empty notes also show that F had
    // not come within the first 0.2 seconds.
    Fly::ForceCloseAnimView();
    RunSeconds(3);
    EXPECT_EQ(notes, "");
}

TEST_F(Flight, CallbacksComeInOrder) {
    EventUtil::Subscribe(Events::OnToolFlyArrived, &subscriber, Note('1'));
    EventUtil::Subscribe(Events::OnToolNumChanged, &subscriber, Note('2'));
    EventUtil::Subscribe(Events::TokenLeaderboardGetGoalAnimation, &subscriber, Note('E'));
    const std::pair<Action, const char*> cases[] = {
        {[&] { Fly::PlayLevelCompleteFlyCoinAnimation(1, kFrom, kTo, Note('F'), Note('C')); }, "FC."},
        {[&] { Fly::PlayRefillLifeFlyHeartAnimation(3, kFrom, kTo, Note('A'), Note('C')); }, "AAAC"},
        {[&] { Fly::PlayBuyToolFlyAnimation(EnumRewardItem::Hammer, kFrom, kTo, Note('A')); }, "A12"},
        {[&] { Fly::PlayAdBoxReviveAnimation(kFrom, kTo, Note('M'), Note('C')); }, "MC"},
        {[&] { Fly::PlayUseMagnetAnimation(Note('M'), Note('C')); }, "MC"},
        {[&] { Fly::PlayTokenLeaderboardGetGoalAnimation(kFrom, kTo, 6, Note('C')); }, "CE"},
        {[&] { Fly::PlayTokenLeaderboardGetGoalAnimation(kTo, 6, Note('C')); }, "EC"},
    };
    for (const auto& [play, expected] : cases) {
        notes.clear();
        play();
        // Long enough for the slowest case to end, since the next one clears the shared notes and
        // needs the overlay gone.
        RunSeconds(3.1);
        EXPECT_EQ(notes, expected);
        EXPECT_FALSE(Overlay()) << expected;
    }
}

TEST_F(Flight, TokensCompleteEvenWhenTheirOverlayIsTakenAway) {
    Fly::PlayTokenLeaderboardGetGoalAnimation(kFrom, kTo, 6, Note('C'));
    RunSeconds(0.5);
    // Takes the overlay away in mid-flight; C must come all the same.
    ViewUtils::ClearPopupView();
    RunSeconds(2.1);
    EXPECT_EQ(notes, "C");
}

}  // namespace
}  // namespace nuvora
