/*
 * Tests the daily wheel, quests and login calendar against tables written by each test. The tables
 * have to be shipped before a controller or data object first reads them. Quests are then driven
 * by events and by skipping days, and the results are read from coins, saved data and the log.
 * Out-of-range cells are expected to be logged and replaced while the rest of the row still
 * counts.
 */
#include <gmock/gmock.h>

#include "board/data/game_base_data_controller.h"
#include "board/data/player_data_controller.h"
#include "economy/daily/daily_login_controller.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_reward_icon.h"
#include "economy/daily/daily_spin_controller.h"
#include "economy/daily/daily_spin_view.h"

#include "engine/render/image.h"
#include "foundation/core/event_util.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/packed_content_test.h"
#include "platform/time.h"
#include "platform/wall_clock.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

constexpr double kDay = 86400;

/// The daily rewards over tables of the test's own.
class DailyTest : public PackedContentTest {
protected:
    // Starting at ten in the morning keeps whole-day skips well away from midnight, so the frames
    // run afterwards stay on the intended date.
    DailyTest() { WallClock::SetUtc({2026, 3, 2, 10, 0}); }

    // Ships the source tables around the test's own. emplace leaves an existing key alone, so a
    // table passed in wins over the source file of the same name.
    static void ShipTables(BundleEntries tables) {
        for (const char* folder : {"configs", "resources/RemoteData"}) {
            for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content" / folder))
                tables.emplace((folder / file.path().filename()).string(), ReadSource(file.path()));
        }
        Ship(std::move(tables));
    }

    static void ShipWheel(const std::string& rewards) {
        // The two "-" rows stand between the header and the data. The wheel allows 3 spins.
        ShipTables({{"configs/DailySpinConfig.csv", "SpinCount,BigPrizeId,AddWeight,Rewards\n-\n-\n3,1,0," + rewards}});
    }

    // A day's row holds its number, task ids, needed counts, rewards and the final reward. Bars
    // separate tasks, and the same position in each list belongs to the same task.
    static DailyQuestController& StartQuests(const std::string& days) {
        ShipTables({{"configs/DailyTaskTasks.csv", "Id,Tip\n-\n-\n1,Log in\n2,{0} box\n3,{0} level"},
                    {"configs/DailyTaskConfig.csv", "Id,TaskIds,TaskParams,TaskRewards,FinalRewards\n-\n-\n" + days}});
        DailyQuestController::Instance().InitData();
        return DailyQuestController::Instance();
    }

    static void Reach(DailyQuestType type, int count) {
        EventUtil::Trigger(Events::OnDailyQuestGetGoal, static_cast<int>(type), count);
    }

    // Skipping moves the clock alone; the frames after it let the controllers notice the new date.
    static void PassDays(int days) {
        Time::Skip(days * kDay);
        RunFrames(2);
    }

    static int Coins() { return PlayerDataController::Instance().Coin(); }

    // Each slot reads reward;count;weight: five slots weigh 10 and the last weighs 50.
    static constexpr const char* kSixSlots = "1;1;10|1;2;10|1;3;10|1;4;10|1;5;10|1;6;50";
};

TEST_F(DailyTest, WonSlotsWeighLessUntilAllHaveBeenWon) {
    ShipWheel(kSixSlots);
    // This temporary wins slot 5 and is gone, so its win can reach the next object only through
    // the save. The second win brings the weight to 32: 50, 40, 32, a factor of 0.8 each time.
    DailySpinData().OnSpinSuccess(5);
    DailySpinData wheel;
    wheel.OnSpinSuccess(5);
    EXPECT_THAT(wheel.CurWeights(), ElementsAre(10, 10, 10, 10, 10, FloatEq(32)));

    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(wheel.UpdateWeights(slot));
    // Slot 5 is already won, so slot 4 completes the set of six. That returns true, restores the
    // table's weights and begins a new round, in which slot 4 alone completes nothing.
    EXPECT_TRUE(wheel.UpdateWeights(4));
    EXPECT_THAT(wheel.CurWeights(), ElementsAre(10, 10, 10, 10, 10, 50));
    EXPECT_FALSE(wheel.UpdateWeights(4));
}

TEST_F(DailyTest, ASaveFromAnotherWheelGetsFreshWeightsAndNoExtraSpins) {
    ShipWheel(kSixSlots);
    // The saved lists are too short for six slots, and the 4 exceeds the 3 spins the wheel allows.
    // The weights are replaced, but the spins stay used up.
    SaveDataHelper::Save(DailySpinData::kSaveKey, DailySpinDataModel{true, 4, {1, 2}, {true}});

    EXPECT_THAT(DailySpinData().CurWeights(), ElementsAre(10, 10, 10, 10, 10, 50));
    EXPECT_TRUE(DailySpinController::Instance().IsMaxSpinCount());
}

TEST_F(DailyTest, AWheelWithoutSixSlotsGivesNoSpin) {
    ShipWheel("1;1;10|1;2;10");
    // The callback must not run at all, so being called is itself the failure.
    DailySpinController::Instance().OnSpinClicked([](bool, const std::string&) { ADD_FAILURE() << "it answered"; });
    EXPECT_TRUE(Logged("DailySpinConfig: the wheel needs six rewards"));
}

TEST_F(DailyTest, TheWheelTurnsOneWayAndRestsInsideItsResult) {
    const Ref<Node> disc = Node::Create("Wheel");
    WheelObject wheel(disc);
    // The order includes the same slot twice running and steps both up and down, since the
    // distance to turn depends on where the disc stopped last.
    for (const int slot : {0, 5, 1, 4, 4, 2, 0, 3}) {
        const WheelResult& result = DailySpinView::kRotateConfig[slot];
        const float start = disc->Rotation();
        bool stopped = false;
        wheel.StartWheel(800);
        wheel.StopWheel(result, [&] { stopped = true; });
        ASSERT_TRUE(RunUntil([&] { return stopped; }));

        const float middle = (result.min + result.max) / 2;
        // The rotation runs on over many turns, so remainder first brings the difference into -180
        // to 180. A disc at -1430 aimed at 10 is off by -1440, which is 0.
        EXPECT_LE(std::abs(std::remainder(disc->Rotation() - middle, 360)), result.max - middle + 0.01f) << slot;
        // The rotation falls as the wheel turns, so start minus end is the distance covered, more
        // than four full turns.
        EXPECT_GT(start - disc->Rotation(), 4 * 360) << slot;
    }
}

TEST_F(DailyTest, QuestsOfAKindAdvanceTogetherAndPayOnce) {
    DailyQuestController& quests = StartQuests("1,1|2|2|3,1|2|5|1,1;1|1;10|1;100|1;1000,1;7");
    // A second InitData must not listen twice: three boxes would then count as six and fill the
    // five-box quest.
    quests.InitData();
    Reach(DailyQuestType::AddBox, 3);

    // Reads the save, not the controller. Three boxes go to both box quests, and the first stops
    // at its need of 2. The tip has "boxes" where more than one is needed and keeps "level" for a
    // need of 1.
    const auto saved = SaveDataHelper::Load<std::vector<QuestModel>>("DailyQuestProgress");
    std::vector<std::string> rows;
    for (const QuestModel& quest : saved) rows.push_back(quest.showTip + " " + std::to_string(quest.hasCount));
    EXPECT_THAT(rows, ElementsAre("Log in 1", "{0} boxes 2", "{0} boxes 3", "{0} level 0"));

    // The first claim of kind 2 pays 10. The second finds just the unfinished five-box quest, kind
    // 3 has no progress and 9 does not exist, so none of these pays.
    for (const int id : {2, 2, 3, 9}) quests.DailyQuestClaimOneTaskReward(id);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(quests.GetProgress(), 1);
}

TEST_F(DailyTest, ANewDayPaysTheLeftoversAndTheCycleWraps) {
    DailyQuestController& quests = StartQuests("1,1|3,1|2,1;1|1;10,1;100\n2,3,2,1;1000,1;5000");
    quests.DailyQuestClaimOneTaskReward(1);
    Reach(DailyQuestType::CompleteLevel, 2);
    PassDays(3);
    EXPECT_EQ(quests.DailyQuestDay(), 2);
    // The login was claimed for 1. The finished level quest was not, so the change of day pays its
    // 10 and the chest of 100: 1 + 10 + 100 = 111.
    EXPECT_EQ(Coins(), 111);

    // One level of the two needed leaves this quest unfinished, so neither the 1000 nor the 5000
    // is paid when the day ends.
    Reach(DailyQuestType::CompleteLevel, 1);
    PassDays(1);
    EXPECT_EQ(quests.DailyQuestDay(), 1);
    EXPECT_EQ(Coins(), 111);

    // The login alone is finished, so the chest stays shut.
    PassDays(1);
    EXPECT_EQ(Coins(), 112);
}

// Two tasks with a single count cannot be paired up, so the whole day is dropped, including its
// chest.
TEST_F(DailyTest, ABrokenDayHasNoQuestsAndNoChest) {
    const DailyQuestController& quests = StartQuests("1,1|3,1,1;1|1;10,1;100");
    EXPECT_TRUE(Logged("each task needs one count and one reward"));
    EXPECT_TRUE(quests.QuestProgress().empty());
    EXPECT_FALSE(quests.GetCanShowFinalReward());
    EXPECT_FALSE(quests.CanClaimDailyQuest());
}

// The row ends in an empty final reward. Once the one task is claimed, there is nothing left that
// could be offered.
TEST_F(DailyTest, AnEmptyChestIsNeverOffered) {
    DailyQuestController& quests = StartQuests("1,1,1,1;5,");
    ASSERT_TRUE(quests.DailyQuestClaimOneTaskReward(1));
    EXPECT_FALSE(quests.CanClaimDailyQuest());
}

// Each bad cell is replaced on its own: -3 spins, a count of -5 and a weight of -1 are held at 0,
// while the prize id falls back to 1. That id is one more than an int holds, so it has to be read
// in a wider type to be reported as written.
TEST_F(DailyTest, CellsOfTheWheelBeyondTheirRangesAreReportedAndHeld) {
    ShipTables({{"configs/DailySpinConfig.csv",
                 "SpinCount,BigPrizeId,AddWeight,Rewards\n-\n-\n-3,2147483648,0,"
                 "1;-5;10|1;2;-1|1;3;10|1;4;10|1;5;10|1;6;50"}});
    const DailySpinData wheel;
    EXPECT_EQ(wheel.MaxSpinCount, 0);
    EXPECT_EQ(wheel.rewardsModel.rewards.at(0).count, 0);
    EXPECT_EQ(wheel.rewardsModel.rewards.at(1).count, 2);
    EXPECT_THAT(wheel.rewardsModel.weights, ElementsAre(10, 0, 10, 10, 10, 50));
    for (const char* line : {"DailySpinConfig: SpinCount is -3, outside 0 to 2147483647; held it at 0",
                             "DailySpinConfig: BigPrizeId is 2147483648, outside 1 to 6; took 1",
                             "DailySpinConfig: count is -5, outside 0 to 2147483647; held it at 0",
                             "DailySpinConfig: weight is -1, outside 0 to 1e+30; held it at 0"})
        EXPECT_TRUE(Logged(line)) << line;
    // Values within range must not be reported; 10 is the weight of four of the slots.
    EXPECT_FALSE(Logged("is 10, outside"));
}

// Unlike a missing count, a count out of range keeps its day: both quests remain, and just the
// need of -7 and the reward of -20 become 0.
TEST_F(DailyTest, CountsOfTheQuestsBeyondTheirRangesAreReportedAndHeld) {
    const DailyQuestController& quests = StartQuests("1,1|3,-7|2,1;10|1;-20,1;50");
    ASSERT_EQ(quests.QuestProgress().size(), 2u);
    EXPECT_EQ(quests.QuestProgress()[0].needCount, 0);
    EXPECT_EQ(quests.QuestProgress()[1].needCount, 2);
    EXPECT_EQ(quests.QuestProgress()[0].reward.count, 10);
    EXPECT_EQ(quests.QuestProgress()[1].reward.count, 0);

    for (const char* line : {"DailyTaskConfig: TaskParams is -7, outside 0 to 2147483647; held it at 0",
                             "DailyTaskConfig: count is -20, outside 0 to 2147483647; held it at 0"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(Logged("is 10, outside"));
}

TEST_F(DailyTest, ACalendarCellOutOfTheWeekIsReportedAndStandsInItsRowsPlace) {
    ShipTables(
        {{"configs/DailyLoginConfig.csv", "Day,Rewards\n-\n-\n1,1;10\n2147483647,1;20\n3,1;30\n0,1;40\n5,1;50"}});
    // Saved before the controller is first used. The impossible day is reported, and day 1 next to
    // it still counts as logged in.
    SaveDataHelper::Save("DailyLoginDataKey", DailyLoginDataModel{{1, 2147483647}});
    const DailyLoginController& login = DailyLoginController::Instance();
    std::vector<int> days;
    for (const DailyLoginDayModel& cell : login.WeekModel().days) days.push_back(cell.day);
    // A bad day takes the number of its row: the second row becomes 2 and the fourth becomes 4.
    EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(Logged("DailyLoginConfig: Day is 2147483647, outside 1 to 7; took 2"));
    EXPECT_TRUE(Logged("DailyLoginConfig: Day is 0, outside 1 to 7; took 4"));
    EXPECT_TRUE(Logged("DailyLoginDataKey: loginDays is 2147483647"));
    // On the day of the first launch, a cell at the end of int is held there rather than wrapped.
    GameBaseDataController::Instance().LaunchAfterSyncTime();
    EXPECT_EQ(login.GetRealStayDay(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_TRUE(login.HasDayLogin(1));
}

TEST_F(DailyTest, UnlimitedLifeHasAnIcon) {
    MountContent();
    const Ref<Image> image = Node::Create("Icon")->Add<Image>();
    DailyRewardIcon{1, 1}.Show(*image, {EnumRewardItem::InfiniteLife, 1800});
    // Two missing sprites would compare equal, so the image must have one before the comparison
    // says anything.
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite(), RewardHelper::IconOf(EnumRewardItem::InfiniteLife));
}

}  // namespace

}  // namespace nuvora
