/*
 * Tests the two events that reward wins in a row, Pinata and WinStreak. Wins and losses are
 * reported to the controller, which passes them on to the open event. The tests then check the
 * progress, the stage it falls in and the coins that a claim pays.
 */
#include "liveops/activity_fixture.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/winstreak/win_streak_activity.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using WinStreak = ActivityTest;
using Pinata = ActivityTest;

// Each goal counts from the end of the stage before, so the stages end at 3, 8 and 15 wins. The
// last one has no reward.
const std::string kLadder = R"({"rewards": [{"goal": 3, "reward": [{"id": 1, "count": 10}]},
                                            {"goal": 5, "reward": [{"id": 1, "count": 200}]}, {"goal": 7}]})";

TEST_F(WinStreak, ALossDropsToTheStartOfTheStage) {
    const auto streak = Open<WinStreakActivity>(Period(kLadder));
    // Two wins fall back to 0, and nine fall back to 8, where the second stage ended. At 8 there
    // is nothing to lose and so no warning. Twenty more stop at 15, the end of the ladder, which a
    // loss does not touch.
    const struct {
        int wins;
        bool warns;
        int afterLoss;
    } rounds[] = {{2, true, 0}, {9, true, 8}, {0, false, 8}, {20, false, 15}};
    for (const auto& round : rounds) {
        Win(round.wins);
        EXPECT_EQ(streak->HasFailLoss(), round.warns);
        Controller().OnLevelFailed();
        EXPECT_EQ(streak->Progress(), round.afterLoss);
    }
}

TEST_F(WinStreak, TheRingKnowsWhereItStoodBeforeTheLastLevel) {
    const auto streak = Open<WinStreakActivity>(Period(kLadder));
    Win(2);
    // Marks the position that the ring starts from. No goal has been won since, so there is
    // nothing to animate yet.
    Controller().OnStartLevel();
    EXPECT_FALSE(streak->TryPlayAddGoalAnim(0));
    Win();
    EXPECT_TRUE(streak->TryPlayAddGoalAnim(0));
    EXPECT_FLOAT_EQ(streak->GetCurrentStageProgressPre(), 2.f / 3);
    // The third win completes the first stage, so the ring begins the next one empty.
    EXPECT_EQ(streak->GetCurrentStageProgress(), 0);
    // A value just short of 3 counts as having reached it, which absorbs the rounding of an
    // animated number.
    EXPECT_EQ(streak->GetStage(2.95f).stage, 1);
    EXPECT_EQ(streak->GetStage(2.85f).stage, 0);
}

TEST_F(WinStreak, AStagePaysOnceAndHoldsTheEndedEventOpenUntilThen) {
    const auto streak = Open<WinStreakActivity>(Period(kLadder));
    Win(4);
    streak->AfterSyncTime(streak->EndTime());
    Win();
    Controller().OnLevelFailed();
    // The event has ended, so neither the win nor the loss counts. In play they would have led to
    // 5 and then back to 3.
    EXPECT_EQ(streak->Progress(), 4);
    streak->TryCloseActivity();
    ASSERT_FALSE(streak->HasBeenClosed());

    EXPECT_FALSE(streak->CanClaimStageReward(1));
    // The first claim pays 10 and the second is refused. Stages 3 and -1 lie outside the ladder's
    // 0 to 2.
    for (const int stage : {0, 0, 3, -1}) streak->ClaimStageReward(stage, "test");
    EXPECT_EQ(Player().Coin(), 10);
    EXPECT_TRUE(Logged("reward stage has been claimed!"));
    EXPECT_TRUE(Logged("reward stage over limit!"));
    // No state changes with the claim: the next win finds it done.
    Win();
    EXPECT_TRUE(streak->HasBeenClosed());
}

// The tower has a floor for each win.
TEST_F(WinStreak, ALadderOfTooManyWinsIsCut) {
    const auto streak = Open<WinStreakActivity>(
        Period(R"({"rewards": [{"goal": 60}, {"goal": 40}, {"goal": 1}, {"goal": 2147483647}]})"));
    // 60 and 40 use up the 100 wins allowed, so even a goal of 1 is too much. The ladder is cut
    // there, before the huge goal could overflow the sum.
    EXPECT_EQ(streak->StageCount(), 2);
    EXPECT_TRUE(Logged("WinStreak ends before stage 2, whose goal of 1 is not within 100 wins"));
}

TEST_F(Pinata, TasksNeedWinsInARowAndPayByTheTap) {
    // A config that cannot be read does not stop this event, which then plays by a table of its
    // own.
    const auto pinata = Open<PinataActivity>(Period("not json"));
    Win();
    // One win does not complete the first task, so nothing is paid.
    EXPECT_EQ(pinata->ClaimCurrentStageReward(25), 0);
    Controller().OnLevelFailed();
    EXPECT_EQ(pinata->WinStreakProgress(), 0);
    Win(3);
    Controller().OnLevelFailed();
    // The first task was complete before the loss, which therefore no longer resets it.
    EXPECT_EQ(pinata->WinStreakProgress(), 2);

    EXPECT_EQ(pinata->ClaimCurrentStageReward(20), 30);
    EXPECT_EQ(pinata->TryGetPendingStageIncreasedTipStage().value().stage, 2);
    EXPECT_TRUE(pinata->IsStageCompleted(1) && !pinata->IsStageLocked(2) && pinata->IsStageLocked(3));
    Win(5);
    EXPECT_EQ(pinata->ClaimCurrentStageReward(-4), 20);
    Win(7);
    EXPECT_EQ(pinata->ClaimCurrentStageReward(15), 75);
    // The sum of the three payments, 30, 20 and 75.
    EXPECT_EQ(Player().Coin(), 125);
    EXPECT_FALSE(pinata->TryGetPendingStageIncreasedTipStage());
    EXPECT_TRUE(pinata->HasBeenClosed());
}

TEST_F(Pinata, TheServersTableIsSortedAndCleaned) {
    const auto pinata = Open<PinataActivity>(Period(R"({"stage_config": [{"stage": 3, "win_streak": 9}, null,
        {"stage": 1, "win_streak": 4}, {"stage": 4, "win_streak": 0}, {"stage": 2, "win_streak": 6}, {"stage": 5, "win_streak": 2147483647}]})"));
    // Ordered by stage. The goals of 0 and 2147483647 are the two skipped tasks in the log, while
    // the null entry is dropped without being counted.
    EXPECT_THAT(pinata->Goals(), ElementsAre(4, 6, 9));
    EXPECT_TRUE(Logged("Pinata skips 2 tasks that ask for no wins or more than 20"));
}

}  // namespace
}  // namespace nuvora
