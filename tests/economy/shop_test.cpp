/*
 * Checks the shop's reward lists, its texts, the level of the retry bundle, the ranges of saved
 * counts and the timing of the ad removal offer. Most of this state lives in singletons and in the
 * save, so the steps within a test build on each other. The fixture loads the configuration from
 * the resources, and two tests later swap in an empty one to see the offers disappear.
 */
#include "economy/shop/shop_controller.h"

#include <gmock/gmock.h>

#include <climits>

#include "ads/game/ad_show_controller.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/remove_ads_views.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/save_data_helper.h"
#include "platform/wall_clock.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using enum EnumRewardItem;

class ShopTest : public EngineTest {
protected:
    ShopTest() {
        MountContent();
        RemoteConfigCache::Instance().LoadConfigFromResources();
    }

    static bool OffersAt(int watched) {
        AdShowController::SetWatchedInterstitialAdCount(watched);
        return RemoveAdsPremiumView::CheckAutoShowView();
    }
};

TEST_F(ShopTest, ContentsLeaveOutWhatIsZeroAndShowAdRemovalBeforeTheLives) {
    EXPECT_EQ(ShopController::GetRewardsDataFromPopupBundleModel({.holeCount = 2, .boxCount = 1}),
              (ShopController::Rewards{{Hole, 2}, {Magnet, 1}}));
    // NoAds is listed although its count is 0: it stands for the removal itself, so the rule that
    // drops zero counts must not drop it.
    EXPECT_EQ(ShopController::GetRewardsDataFromNoAdsModel({{}, 100, 60, 0}),
              (ShopController::Rewards{{Coins, 100}, {NoAds, 0}, {InfiniteLife, 60}}));
}

TEST_F(ShopTest, DurationsAndPricesReadAsPlayersExpect) {
    // Parts that are zero are left out, so 3601 seconds read "1h1s" without minutes, and a whole
    // day stays "24h".
    const std::pair<int, const char*> durations[] = {
        {86400, "24h"}, {5400, "1h30m"}, {3601, "1h1s"}, {90, "1m30s"}, {0, ""}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(ShopController::GetInfiniteLifeTimeStr(seconds, false), text);
    EXPECT_EQ(IAPManager::GetPriceStringFormat({.price = 5}), "$ 5");
    EXPECT_EQ(IAPManager::GetIapInfoPrice("coins_200"), "$ 0.99");
}

TEST_F(ShopTest, TheBundleLevelStaysInRangeAndFallsAfterManyWins) {
    ShopData& shop = ShopController::Instance().Data();
    shop.AddPopupBundleLevel();
    shop.AddPopupBundleLevel();
    EXPECT_EQ(ShopController::Instance().TryToShowRetryBundle()->bundleLevel, 3);
    // One win short of two full rounds, so the level falls just once, from 3 to 2. A fresh
    // ShopData then reads it back from the save.
    for (int wins = 0; wins < 2 * ShopData::PopupContinuousLevel() - 1; ++wins) shop.AddCurBundleContinuousLevel();
    EXPECT_EQ(ShopData().CurPopupBundleLevel(), 2);

    RemoteConfigCache::Instance().ReloadConfig(RemoteConfig{});
    shop.AddPopupBundleLevel();
    EXPECT_EQ(shop.CurPopupBundleLevel(), 0);
    EXPECT_FALSE(ShopController::Instance().TryToShowRetryBundle());
}

TEST_F(ShopTest, SavedCountsBeyondTheirRangesAreReportedAndReplacedAndCountingOnStopsAtTheEnd) {
    std::vector<std::string> reports;
    static std::vector<std::string>* into = &reports;
    // The lambda captures nothing and can still name `into`, because that pointer is static.
    const json::ReportRangesTo reporting([](const std::string& message) { into->push_back(message); });
    SaveDataHelper::ReplaceData(
        R"({"CurBundleContinuousLevel": 2147483647, "CurPopupBundleLevel": 3, "DailyQuestDays": -2147483648})");
    const ShopData saved;
    EXPECT_EQ(saved.CurBundleContinuousLevel(), 0);
    EXPECT_EQ(saved.CurPopupBundleLevel(), 3);
    // Both loads return 1, the first as the default and the second as the nearest bound. Only the
    // reports below tell them apart.
    EXPECT_EQ(SaveDataHelper::Load("DailyQuestDays", 1, {.min = 1, .max = 9}), 1);
    EXPECT_EQ(SaveDataHelper::Load("DailyQuestDays", 1, {.min = 1, .max = 9, .repair = OutOfRange::Clamp}), 1);
    EXPECT_THAT(reports, testing::ElementsAre(
                             testing::StartsWith(R"(the save "default": CurBundleContinuousLevel is 2147483647, )"
                                                 "outside 0 to 1000000; kept the default 0"),
                             testing::EndsWith("kept the default 1"), testing::EndsWith("held it at 1")));

    ShopData shop;
    // The setter takes a count beyond the range that loading allows; adding one to it must stay
    // put rather than overflow.
    shop.SetCurBundleContinuousLevel(INT_MAX);
    shop.AddCurBundleContinuousLevel();
    EXPECT_EQ(shop.CurBundleContinuousLevel(), INT_MAX);
}

TEST_F(ShopTest, AdRemovalIsOfferedEveryTenInterstitialsAndThriceADay) {
    // The order matters, since each offer counts towards the day's three: 2, 12 and 22 use them
    // up, so 32 is refused until the clock moves on.
    const std::pair<int, bool> checks[] = {{1, false}, {3, false}, {2, true},  {11, false},
                                           {12, true}, {22, true}, {32, false}};
    for (const auto& [watched, offered] : checks) EXPECT_EQ(OffersAt(watched), offered) << watched;
    WallClock::SetUtc({2026, 3, 3, 0, 1});
    EXPECT_TRUE(OffersAt(32));

    RemoteConfigCache::Instance().ReloadConfig(RemoteConfig{});
    EXPECT_FALSE(OffersAt(99)) << "there is no such product now";
}

}  // namespace
}  // namespace nuvora
