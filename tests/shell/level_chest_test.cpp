/*
 * Checks the star chest's progress and payout for a number of wins, and the static helpers of the
 * level complete views. ChestOf loads a small table into the shared controller, and the queries
 * then derive their results from the win count alone.
 */
#include "board/data/game_data_controller.h"
#include "foundation/core/csv_loader.h"
#include "shell/home/star_chest_controller.h"
#include "shell/level_popups/level_complete_new_view.h"
#include "shell/level_popups/level_complete_view.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class LevelChest : public EngineTest {
protected:
    LevelChest() { MountContent(); }

    static StarChestController& ChestOf(const std::string& rows) {
        StarChestController& chest = StarChestController::Instance();
        // The row with id 0 is put before each table. Its 999 coins appear in no expected result,
        // so it must not count as a chest.
        chest.Load(CSVLoader::LoadCSVFromContent("Id,Require,Rewards\nint,int,int\n0,1,999\n" + rows));
        return chest;
    }
};

TEST_F(LevelChest, RowsFollowInTheOrderOfTheirIdsAndTheLastRepeats) {
    const StarChestController& chest = ChestOf("3,20,200\n1,5,50\n2,10,100");
    // The chests need 5, 10 and then 20 wins, again and again. At 14 wins, 14 - 5 = 9 of 10. At 15
    // the second is just full, so the bar restarts at 0 of 20 while the coins are still its 100.
    const struct {
        int wins;
        ChestProgress progress;
        int coins;
    } cases[] = {{0, {0, 5}, 50},    {4, {4, 5}, 50},    {5, {0, 10}, 50},  {14, {9, 10}, 100},
                 {15, {0, 20}, 100}, {35, {0, 20}, 200}, {40, {5, 20}, 200}};
    for (const auto& [wins, progress, coins] : cases) {
        EXPECT_EQ(chest.GetCurProgress(wins), progress) << wins;
        EXPECT_EQ(chest.GetCoinCount(wins), coins) << wins;
    }
}

TEST_F(LevelChest, WithoutALimitTheBarIsEmpty) {
    // After the 2 wins of the first row, the repeating row requires 0, which gives no length to
    // measure the other 7 against.
    EXPECT_EQ(ChestOf("1,2,50\n2,0,60").GetCurProgress(9), ChestProgress{});
    EXPECT_EQ(ChestOf("").GetCurProgress(9).Share(), 0);
    EXPECT_EQ(ChestOf("").GetCoinCount(9), 10);
}

TEST_F(LevelChest, RowsBeyondTheirRangesAreLoggedAndHeldAtTheirEnds) {
    const StarChestController& chest = ChestOf("1,-2147483648,-5\n2,4,40");
    // The first row needs no level and pays nothing; the wins count on in the second, as they would at 0 and 0.
    EXPECT_EQ(chest.GetCurProgress(18), (ChestProgress{2, 4}));
    // With no wins the first row applies, and its -5 coins are held at 0.
    EXPECT_EQ(chest.GetCoinCount(0), 0);
    EXPECT_EQ(chest.GetCoinCount(18), 40);
    EXPECT_TRUE(Logged("StarChestConfig: Require is -2147483648, outside 0 to 2147483647; held it at 0"));
    EXPECT_TRUE(Logged("StarChestConfig: Rewards is -5, outside 0 to 2147483647; held it at 0"));
    EXPECT_FALSE(Logged("StarChestConfig: Require is 4"));
}

TEST_F(LevelChest, TheLastLevelWhichRepeatsFillsNoChest) {
    GameDataController& levels = GameDataController::Instance();
    levels.InitFromLocalBundle();
    // With a single level the check below would ask for 0 wins, where progress is 0 anyway.
    ASSERT_GT(levels.LevelCount(), 1);
    EXPECT_NE(StarChestController::Instance().GetCurProgress(levels.LevelCount() - 1).progress, 0);
}

TEST(WinMultiplier, IsBestInTheMiddleAndABorderBelongsToTheLowerStep) {
    using Cases = std::initializer_list<std::pair<float, float>>;
    // 0.195 and 0.405 are borders and yield the lower multiplier.
    for (const auto& [value, multiplier] : Cases{{0, 1.5}, {0.195, 1.5}, {0.405, 2}, {0.5, 3}, {0.6, 2}, {0.9, 1.5}})
        EXPECT_EQ(LevelCompleteNewView::GetMultiplierByValue(value), multiplier) << value;
    for (const auto& [value, multiplier] : Cases{{0.078, 2}, {0.2, 3}, {0.3, 8}, {0.45, 10}, {0.9, 3}})
        EXPECT_EQ(LevelCompleteView::GetMultiplierByValue(value), multiplier) << value;
}

TEST(BigCoinShower, CoversTheScreenWhateverItsSize) {
    // Both grids have 6 columns despite the different widths. The second screen is taller for its
    // width, 2.22 against 1.78, and gets 12 rows instead of 9.
    EXPECT_EQ(LevelCompleteView::BigCoinGrid({1080, 1920}), glm::ivec2(6, 9));
    EXPECT_EQ(LevelCompleteView::BigCoinGrid({540, 1200}), glm::ivec2(6, 12));
}

}  // namespace
}  // namespace nuvora
