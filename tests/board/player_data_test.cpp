/*
 * Checks what the player's saved data does over time and across launches: rewards, boosters,
 * lives, infinite energy, the ad hold, the profile name and the count of days. A launch is played
 * by calling InitData again, which reads back what was saved, so values checked after it come from
 * the save. Time moves by Pass for running timers and by WallClock for the calendar, and
 * LaunchWith puts a chosen energy state into the save first.
 */
#include <gmock/gmock.h>

#include <climits>
#include <limits>

#include "board/data/game_base_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/data/user_base_data_controller.h"
#include "foundation/core/event_util.h"
#include "foundation/core/save_data_helper.h"
#include "platform/time.h"
#include "platform/wall_clock.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using enum EnumRewardItem;

class PlayerDataTest : public EngineTest {
protected:
    // The clock stands half an hour before UTC midnight, and is set before InitData so that a new
    // profile starts from that time.
    PlayerDataTest() {
        MountContent();
        WallClock::SetUtc({2026, 3, 2, 23, 30});
        player.InitData();
    }

    // Everything but the energy is at its default in this save, so earlier changes to the player
    // are overwritten.
    void LaunchWith(EnergyModel energy) {
        PlayerModel saved;
        saved.energyModel = energy;
        SaveDataHelper::Save(PlayerDataController::PlayerDataKey, saved);
        player.InitData();
    }

    // Skipping moves the time alone; the frames after it give the timers a chance to act on it.
    static void Pass(double seconds) {
        Time::Skip(seconds);
        RunFrames(2);
    }

    PlayerDataController& player = PlayerDataController::Instance();
};

TEST_F(PlayerDataTest, RewardsReachTheirCountersAndTheSave) {
    std::vector<EnumRewardItem> changedTools;
    int coinEvents = 0;
    EventUtil::Subscribe(Events::OnToolNumChanged, &subscriber,
                         [&](EnumRewardItem item) { changedTools.push_back(item); });
    EventUtil::Subscribe(Events::OnCoinChanged, &subscriber, [&] { ++coinEvents; });
    player.SetCoin(0);

    player.AddRewards({{Coins, 0}, {Hammer, 2}, {Life, 3}, {Coins, 40}, {Magnet, -1}, {TokenLeaderboardFrame, 1}},
                      {"test"});
    // Plain numbers work as well: 1 adds 5 to the 40 coins, and 11 is the Hole. Zero or negative
    // amounts change no counter and raise no tool event, and the coins are announced once in the
    // whole test.
    player.AddRewards(std::vector{std::pair(1, 5), std::pair(11, 1)}, {"test"}, false);
    player.InitData();

    EXPECT_EQ(player.Coin(), 45);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(player.HammerNum(), 2);
    EXPECT_THAT(changedTools, ElementsAre(Hammer, Hole));
    EXPECT_EQ(UserBaseDataController::Instance().FrameIndex(), 101);
    EXPECT_EQ(UserBaseDataController::Instance().TokenLeaderboardFrameCount(), 1);
}

// Asking for 2 when 1 is there is refused as a whole: the one stays and no quest step is counted.
TEST_F(PlayerDataTest, OnlyABoosterThatIsThereCanBeUsedAndCountsForTheQuest) {
    int uses = 0;
    EventUtil::Subscribe(Events::OnDailyQuestGetGoal, &subscriber,
                         [&](int goal, int steps) { uses += goal == 4 ? steps : 0; });
    player.ChangeToolNum(Magnet, true, 1, true);
    player.ChangeToolNum(Magnet, false, 2, true);
    EXPECT_EQ(player.BoxNum(), 1);
    EXPECT_EQ(uses, 0);
    player.ChangeToolNum(Magnet, false, 1, true);
    EXPECT_EQ(player.BoxNum(), 0);
    EXPECT_EQ(uses, 1);
}

// A new profile has infinite energy, so taking 9 lives succeeds and leaves it full. Once lives are
// counted, 6 of 5 are refused. The second life is taken 600 s after the first and does not restart
// the timer: 301 s later, 901 s after the first, one life is back and 3 become 4.
TEST_F(PlayerDataTest, CountedLivesAreTakenAndComeBack) {
    EXPECT_TRUE(player.ChangeLife(false, 9));
    EXPECT_TRUE(player.IsFull());

    player.SetInfinite(false);
    EXPECT_FALSE(player.ChangeLife(false, 6));
    EXPECT_TRUE(player.ChangeLife(false, 1));
    Pass(600);
    EXPECT_TRUE(player.ChangeLife(false, 1));
    Pass(301);
    EXPECT_EQ(player.CurEnergy(), 4);
    Pass(901);
    EXPECT_TRUE(player.IsFull());
}

// A life takes 900 s, so 3000 s give three, 1 + 3 = 4, and leave 300 s towards the next, which is
// 600 s away. The start time must move on by the 2700 s paid out, or the second InitData would
// grant them again.
TEST_F(PlayerDataTest, LivesEarnedWhileAwayAreGrantedOnce) {
    float secondsToNext = 0;
    player.OnRestoreTimeUpdate.Add(nullptr, [&](float left) { secondsToNext = left; });
    LaunchWith({.curEnergy = 1, .restoreStartTime = WallClock::NowSeconds() - 3000});
    EXPECT_EQ(player.CurEnergy(), 4);

    player.InitData();
    RunFrames(2);
    EXPECT_EQ(player.CurEnergy(), 4);
    EXPECT_NEAR(secondsToNext, 600, 1);
}

// 600 - 100 + 60 leaves 560 s, also after reading the save again. The end is announced once,
// however long ago it passed, and time added later counts from then, not from the old end.
TEST_F(PlayerDataTest, InfiniteTimeAddsToWhatIsLeft) {
    int ends = 0;
    player.OnInfiniteTimeEnd.Add(nullptr, [&] { ++ends; });
    player.AddInfiniteSeconds(600);
    Pass(100);
    player.AddInfiniteSeconds(60);
    player.InitData();
    EXPECT_NEAR(player.InfiniteEnergyTime(), 560, 1);

    Pass(1000);
    Pass(1000);
    EXPECT_EQ(ends, 1);
    player.AddInfiniteSeconds(60);
    EXPECT_NEAR(player.InfiniteEnergyTime(), 60, 1);
}

TEST_F(PlayerDataTest, DamagedTimesInTheSaveGiveTimersOfSaneLength) {
    // -kFar - 1 is the smallest int64_t. Subtracting it from the present time would overflow, as
    // plain arithmetic on the saved times would do.
    constexpr int64_t kFar = std::numeric_limits<int64_t>::max();
    const int64_t now = WallClock::NowSeconds();
    float secondsToNext = -1;
    player.OnRestoreTimeUpdate.Add(nullptr, [&](float left) { secondsToNext = left; });
    struct Case {
        EnergyModel saved;
        int lives;
        float infiniteAtMost;
    };
    // A start far in the past fills the lives or ends the infinite time. A start in the future
    // earns no life and leaves at most the saved duration, not the distance to that start.
    const Case cases[] = {
        {{.curEnergy = 1, .restoreStartTime = -kFar - 1}, PlayerDataController::MaxEnergy, 0},
        {{.curEnergy = 1, .restoreStartTime = kFar}, 1, 0},
        {{.curEnergy = 1, .restoreStartTime = now + 100'000}, 1, 0},
        {{.curEnergy = 5, .infiniteStartTime = -kFar - 1, .infiniteDuration = INT_MAX}, 5, 0},
        {{.curEnergy = 5, .infiniteStartTime = kFar, .infiniteDuration = 600}, 5, 600},
        {{.curEnergy = 5, .infiniteStartTime = now + 100'000, .infiniteDuration = 600}, 5, 600},
    };
    for (const Case& test : cases) {
        secondsToNext = -1;
        LaunchWith(test.saved);
        RunFrames(2);
        EXPECT_EQ(player.CurEnergy(), test.lives);
        // The -1 set before each launch shows whether an update came at all. The wait must lie
        // within one interval, however odd the saved start.
        if (test.lives < PlayerDataController::MaxEnergy) {
            EXPECT_GT(secondsToNext, 0);
            EXPECT_LE(secondsToNext, PlayerDataController::RestoreInterval);
        }
        EXPECT_LE(player.InfiniteEnergyTime(), test.infiniteAtMost + 1);
    }
}

// A hold counted from the last minute of the calendar would end beyond it, so it is kept at
// kLatestTime. The next launch then finds it in range and has nothing to report.
TEST_F(PlayerDataTest, AnInterstitialHoldAtTheEndOfTheCalendarSurvivesALaunch) {
    WallClock::SetUtc({9999, 12, 31, 23, 59});
    player.PlayAd(false);
    player.InitData();
    EXPECT_EQ(player.PlayInterstitialLimit(), static_cast<int64_t>(kLatestTime));
    EXPECT_FALSE(Logged("playInterstitialLimit"));
}

// Reads the save directly, without another launch, to show that the name was written when it was
// made. Robot names must not pass for such player names.
TEST_F(PlayerDataTest, ANewProfileIsNamedAndStoredAtOnce) {
    const std::string name = UserBaseDataController::Instance().UserName();
    EXPECT_THAT(name, testing::MatchesRegex("User[0-9]{5}"));
    EXPECT_EQ(SaveDataHelper::Load<UserBaseData>("UserBaseData").userName, name);
    EXPECT_THAT(UserBaseDataController::Instance().GenerateRandomRobotName(),
                testing::Not(testing::StartsWith("User")));
}

// At exactly midnight the day is still 1, and one second later it is 2. After the second launch
// LastLaunchTime gives the launch before it, which here is the first.
TEST_F(PlayerDataTest, TheStayDayTurnsJustAfterUtcMidnight) {
    GameBaseDataController& launches = GameBaseDataController::Instance();
    EXPECT_EQ(launches.GetStayDay(), 0);
    launches.LaunchAfterSyncTime();
    EXPECT_TRUE(launches.IsLifeFirstLaunch());

    WallClock::SetUtc({2026, 3, 3});
    launches.LaunchAfterSyncTime();
    EXPECT_EQ(launches.GetStayDay(), 1);
    EXPECT_EQ(launches.LastLaunchTime(), launches.FirstLaunchTime());
    WallClock::Advance(1);
    EXPECT_EQ(launches.GetStayDay(), 2);
}

}  // namespace
}  // namespace nuvora
