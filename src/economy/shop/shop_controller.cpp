/*
 * Starts store purchases and rewarded ads, grants what they bring and shows it. Each public
 * purchase call works out a coin count or a list of rewards and hands it to a shared helper, which
 * gives the store one handler for success and one for failure. The handlers run when the store
 * answers, so they hold copies of what they need, and they grant before a reward popup opens. They
 * don't raise the popup bundle level themselves: that takes a call to OnPurchaseAnyProductSuccess.
 */
#include "economy/shop/shop_controller.h"

#include "ads/game/ad_show_controller.h"
#include "board/data/player_data_controller.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/show_single_reward_view.h"
#include "foundation/core/event_util.h"
#include "foundation/core/time_utils.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "shell/rewards/reward_helper.h"
#include "shell/rewards/show_rewards_view.h"

namespace nuvora {
namespace {

using enum EnumRewardItem;
using Callback = ShopController::Callback;
using Rewards = ShopController::Rewards;

constexpr const char* kReason = "iap";
// Free coins have no product and so no icon_id, which is why their pile is fixed here.
constexpr int kFreeCoinsPile = 2;

Rewards Contents(int holes, int hammers, int magnets, int coins, int lifeSeconds) {
    Rewards rewards = {
        {Hole, holes}, {Hammer, hammers}, {Magnet, magnets}, {Coins, coins}, {InfiniteLife, lifeSeconds}};
    // An item that the product lacks gets no entry: the arguments 1, 0, 0, 500, 0 leave one Hole
    // and 500 Coins.
    std::erase_if(rewards, [](const CommonReward& reward) { return reward.count <= 0; });
    return rewards;
}

/// Of a product with the same number of each booster.
template <class Model>
Rewards EvenContents(const Model& model) {
    // A toolsCount of 2 gives 2 Hole, 2 Hammer and 2 Magnet; a toolsCount of 0 leaves all three
    // out.
    return Contents(model.toolsCount, model.toolsCount, model.toolsCount, model.coinsCount, model.infiniteLifeSeconds);
}

// Calling an empty std::function throws, so results are reported through this check.
void Tell(const Callback& callback, bool bought) {
    if (callback) callback(bought);
}

// The order matters to callers: the coins are added, then beforeShowing runs, and the popup opens
// last. An empty beforeShowing is skipped.
void GrantCoins(int count, int pile, const Action& beforeShowing) {
    PlayerDataController::Instance().AddCoin(count, {kReason});
    if (beforeShowing) beforeShowing();
    ShowSingleRewardView::Show(RewardHelper::CoinPile(pile), std::to_string(count));
}

// Only failure is reported here: the callback hears false, then the message appears in a tip. On
// success onBought has to tell the callback itself.
void Purchase(const std::string& sku, const std::string& scene, const std::string& type, Callback callback,
              Action onBought) {
    IAPManager::PurchaseProduct(sku, scene, type, onBought, [callback](const std::string& message) {
        Tell(callback, false);
        UIManager::Instance().ShowTipDialog(message);
    });
}

void PurchaseBundle(const std::string& sku, const std::string& scene, const std::string& type, Rewards rewards,
                    Callback callback) {
    // The same list is granted and shown, so the popup matches the grant. The callback hears of
    // the purchase between the two.
    Purchase(sku, scene, type, callback, [=] {
        PlayerDataController::Instance().AddRewards(rewards, {kReason});
        Tell(callback, true);
        ShowRewardsView::Show(rewards);
    });
}

// Both ad-removal products share these steps. The saved flag is set before the event is triggered,
// so its listeners already find IsNoAdUser true; the product's own grant and popup follow, and the
// callback comes last.
void PurchaseNoAds(const std::string& sku, Callback callback, Action grantAndShow) {
    const auto onBought = [=] {
        ShopController::Instance().Data().OnNoAdPurchaseSuccess();
        EventUtil::Trigger(Events::OnNoAdProductPurchaseSuccess);
        grantAndShow();
        Tell(callback, true);
    };
    IAPManager::PurchaseProduct(sku, "home", "no_ads", onBought, [callback](const std::string& message) {
        UIManager::Instance().ShowTipDialog(message);
        Tell(callback, false);
    });
}

}  // namespace

void ShopController::TryToPurchaseCoinProduct(const ShopCoinsProductModel& product, Callback callback,
                                              const std::string& scene) {
    // The outer lambda copies the product, although it came by reference, because the store may
    // answer after this call has returned. The inner one can capture by reference, since
    // GrantCoins runs it before returning.
    Purchase(product.sku, scene, "coin", callback,
             [=] { GrantCoins(product.coins_count, product.icon_id, [&] { Tell(callback, true); }); });
}

void ShopController::TryToPurchaseBundleProduct(const ShopBundleProductModel& product, Callback callback,
                                                const std::string& scene) {
    PurchaseBundle(product.sku, scene, "bundle", GetRewardsDataFromBundleModel(product), callback);
}

void ShopController::TryToPurchasePopupBundleProduct(const PopUpBundleProductModel& product, Callback callback,
                                                     const std::string& scene) {
    PurchaseBundle(product.sku, scene, "popup_bundle", GetRewardsDataFromPopupBundleModel(product), callback);
}

void ShopController::TryToPurchaseStarterPackBundleProduct(const HomeBasePackageModel& product, Callback callback) {
    PurchaseBundle(product.sku, "home", "popup_bundle", GetRewardsDataFromHomeBaseBundleModel(product), callback);
}

void ShopController::TryToPurchaseNoAdProduct(const ShopNoAdProductNormalModel& product, Callback callback) {
    PurchaseNoAds(product.sku, callback,
                  [] { ShowSingleRewardView::Show(ResourceLoadHelper::LoadAtlasSprite("Common", "Icon_NoAds")); });
}

void ShopController::TryToPurchaseNoAdProduct(const ShopNoAdProductPremiumModel& product, Callback callback) {
    // The rewards are worked out before the store is asked, so a configuration change in the
    // meantime doesn't alter what is granted.
    PurchaseNoAds(product.sku, callback, [rewards = GetRewardsDataFromNoAdsModel(product)] {
        PlayerDataController::Instance().AddRewards(rewards, {kReason});
        ShowRewardsView::Show(rewards);
    });
}

void ShopController::TryToShowAd(Action successAction, Action failAction) {
    // The number of coins is read once the ad has succeeded, not when it is requested.
    AdShowController::TryToShowRewardAd(
        "shop_free_coins", [=] { GrantCoins(ShopData::AdCoinsCount(), kFreeCoinsPile, successAction); },
        [=] {
            UIManager::Instance().OpenUI("UI/Popup/NoAdsView");
            if (failAction) failAction();
        });
}

std::optional<PopUpBundleProductModel> ShopController::TryToShowRetryBundle() const {
    const auto& bundles = ShopData::ReviveBundles();
    // Matches the bundleLevel field, not the place in the list: level 2 finds the first bundle
    // marked 2 wherever it stands, and a level that no bundle carries gives nullopt.
    const auto found =
        std::ranges::find(bundles, shopData.CurPopupBundleLevel(), &PopUpBundleProductModel::bundleLevel);
    return found == bundles.end() ? std::nullopt : std::optional(*found);
}

bool ShopController::OffersAdRemoval() const {
    return !shopData.IsNoAdUser() && AdShowController::WatchedInterstitialAdCount() > 0;
}

Rewards ShopController::GetRewardsDataFromBundleModel(const ShopBundleProductModel& model) {
    return EvenContents(model);
}

Rewards ShopController::GetRewardsDataFromHomeBaseBundleModel(const HomeBasePackageModel& model) {
    return EvenContents(model);
}

Rewards ShopController::GetRewardsDataFromNoAdsModel(const ShopNoAdProductPremiumModel& model) {
    // NoAds has to go in after EvenContents, which would drop an entry with a count of 0. It lands
    // in front of InfiniteLife, or at the end when the product gives none.
    Rewards rewards = EvenContents(model);
    // For show only: with no count it grants nothing.
    rewards.insert(std::ranges::find(rewards, InfiniteLife, &CommonReward::rewardItem), {NoAds, 0});
    return rewards;
}

Rewards ShopController::GetRewardsDataFromPopupBundleModel(const PopUpBundleProductModel& model) {
    // Here each booster has its own count, and boxCount supplies the Magnet entry.
    return Contents(model.holeCount, model.hammerCount, model.boxCount, model.coinsCount, model.infiniteLifeSeconds);
}

std::string ShopController::GetInfiniteLifeTimeStr(int seconds, bool localized) {
    // 5400 seconds split into 1 hour, 30 minutes and 0 seconds. Parts of zero are left out, so the
    // text has no seconds, and a duration of 0 gives an empty string.
    const std::pair<int, const char*> parts[] = {
        {seconds / 3600, "h"}, {seconds % 3600 / 60, "m"}, {seconds % 60, "s"}};
    std::string text;
    for (const auto& [count, unit] : parts) {
        if (count > 0) text += std::to_string(count) + TimeUtils::GetTimeUnit(unit, localized);
    }
    return text;
}

}  // namespace nuvora
