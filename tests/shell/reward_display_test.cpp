/*
 * Checks how rewards are shown: the text and icon for each kind, doubling, the positions of tiles
 * and the lifetime of a tip. Tile creates a reward item from its template and TextOf reads the
 * first text under a node, so the tests see what a player would.
 */
#include <limits>

#include "economy/shop/shop_controller.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/ui/ui_manager.h"
#include "shell/rewards/reward_helper.h"
#include "shell/rewards/reward_item.h"
#include "shell/rewards/reward_tiles.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using enum EnumRewardItem;

class RewardDisplay : public EngineTest {
protected:
    RewardDisplay() { MountContent(); }

    static Ref<RewardItem> Tile() { return Instantiate<RewardItem>("UI/Common/CommonRewardItem"); }
    static std::string TextOf(const Node& node) { return node.GetInChildren<Text>()->GetText(); }
};

TEST_F(RewardDisplay, EachKindHasItsOwnNotation) {
    // Coins show a bare number, counted items an x, NoAds nothing, and InfiniteLife its count as a
    // duration.
    const std::pair<CommonReward, std::string> cases[] = {
        {{Coins, 120}, "120"},
        {{Hole, 3}, "x3"},
        {{Life, 2}, "x2"},
        {{NoAds, 1}, ""},
        {{InfiniteLife, 5400}, ShopController::GetInfiniteLifeTimeStr(5400)}};
    for (const auto& [reward, text] : cases) {
        const Ref<RewardItem> tile = Tile();
        tile->Init(reward);
        EXPECT_EQ(TextOf(tile->GetNode()), text);
    }
    // The given prefix replaces the x for Life but not for Magnet.
    EXPECT_EQ(RewardHelper::GetRewardCountStr(CommonReward(Life, 2), "+"), "+2");
    EXPECT_EQ(RewardHelper::GetRewardCountStr(CommonReward(Magnet, 2), "+"), "x2");
}

TEST_F(RewardDisplay, TheCoinPileGrowsWithTheCount) {
    // The values sit around the steps: 24 is still pile 1 and 25 is pile 2; 499 is pile 5 and 500
    // pile 6. A negative count falls to the smallest pile.
    for (const auto& [coins, pile] : {std::pair{-1, 1}, {24, 1}, {25, 2}, {199, 4}, {499, 5}, {500, 6}})
        EXPECT_EQ(RewardHelper::GetRewardIcon(CommonReward(Coins, coins)), RewardHelper::CoinPile(pile)) << coins;
    EXPECT_NE(RewardHelper::CoinPile(1), RewardHelper::CoinPile(2));
    EXPECT_FALSE(RewardHelper::GetRewardIcon(CommonReward(InfiniteLife, 60)));
}

TEST_F(RewardDisplay, DoublingChangesASharedRecordAndStopsAtTheEndOfInt) {
    // Init with a shared pointer keeps the record itself, so doubling through the tile reaches the
    // caller's copy: 3, 6, 12.
    const auto reward = std::make_shared<CommonReward>(Hammer, 3);
    const Ref<RewardItem> tile = Tile();
    tile->Init(reward);
    tile->Double();
    tile->Double();
    // A table may give a count past half of int, which doubled would wrap below nothing.
    const auto large = std::make_shared<CommonReward>(Coins, 1'500'000'000);
    const Ref<RewardItem> largeTile = Tile();
    largeTile->Init(large);
    // Twice 1,500,000,000 is 3,000,000,000, above the int limit of 2,147,483,647, so the count
    // stops there.
    largeTile->Double();
    RunSeconds(1);
    EXPECT_EQ(reward->count, 12);
    EXPECT_EQ(TextOf(tile->GetNode()), "x12");
    EXPECT_EQ(large->count, std::numeric_limits<int>::max());
}

TEST_F(RewardDisplay, TilesStandInCentredRowsAndNeverOnEachOther) {
    EXPECT_EQ(RewardTiles::Position(0, 2), Vec2(-165, 0));
    EXPECT_EQ(RewardTiles::Position(2, 3), Vec2(246, 22));
    EXPECT_EQ(RewardTiles::Position(0, 5), Vec2(-294, -82));
    EXPECT_EQ(RewardTiles::Position(4, 5), Vec2(111, 150));
    // With three in a row, tile 7 is in the third row and tile 4 in the second, and later rows
    // have a larger y.
    EXPECT_GT(RewardTiles::Position(7, 9).y, RewardTiles::Position(4, 9).y);
}

TEST_F(RewardDisplay, ASecondTipReplacesTheFirstAndGetsTheFullTime) {
    UIManager& ui = UIManager::Instance();
    ui.ShowTipDialog("One");
    RunSeconds(2);
    const Ref<Node> tip = ui.GetPopupUI("UI/Popup/TipView");
    ui.ShowTipDialog("Two");
    // 4.8 seconds after the first tip but 2.8 after the second. A timer left over from the first
    // would have closed it by now.
    RunSeconds(2.8);
    ASSERT_TRUE(tip);
    EXPECT_EQ(TextOf(*tip), "Two");
    RunSeconds(0.4);
    // The reference turns false once its node is destroyed, here within 3.2 seconds of the second
    // call.
    EXPECT_FALSE(tip);
}

}  // namespace
}  // namespace nuvora
