/// Buys each kind of product, grants what it holds and shows that.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/data/common_reward.h"
#include "economy/shop/shop_data.h"
#include "foundation/core/singleton.h"

namespace nuvora {

class ShopController final : public Singleton<ShopController> {
public:
    /// Hears whether the product was bought. It may be empty, and may outlive its view: wrap it in `WhileAlive`.
    using Callback = std::function<void(bool)>;
    using Rewards = std::vector<CommonReward>;

    ShopData& Data() { return shopData; }

    static void TryToPurchaseCoinProduct(const ShopCoinsProductModel& product, Callback callback,
                                         const std::string& scene);
    static void TryToPurchaseBundleProduct(const ShopBundleProductModel& product, Callback callback,
                                           const std::string& scene);
    static void TryToPurchasePopupBundleProduct(const PopUpBundleProductModel& product, Callback callback,
                                                const std::string& scene);
    static void TryToPurchaseStarterPackBundleProduct(const HomeBasePackageModel& product, Callback callback);
    static void TryToPurchaseNoAdProduct(const ShopNoAdProductNormalModel& product, Callback callback);
    static void TryToPurchaseNoAdProduct(const ShopNoAdProductPremiumModel& product, Callback callback);
    /// Free coins for a rewarded ad.
    static void TryToShowAd(Action successAction, Action failAction);
    void OnPurchaseAnyProductSuccess() { shopData.AddPopupBundleLevel(); }

    /// The revive bundle of the current popup bundle level, if there is one.
    std::optional<PopUpBundleProductModel> TryToShowRetryBundle() const;
    /// Ad removal is on offer once the player has sat through an interstitial, until it is bought.
    bool OffersAdRemoval() const;

    static Rewards GetRewardsDataFromBundleModel(const ShopBundleProductModel& model);
    static Rewards GetRewardsDataFromHomeBaseBundleModel(const HomeBasePackageModel& model);
    static Rewards GetRewardsDataFromNoAdsModel(const ShopNoAdProductPremiumModel& model);
    static Rewards GetRewardsDataFromPopupBundleModel(const PopUpBundleProductModel& model);
    /// "1h30m".
    static std::string GetInfiniteLifeTimeStr(int seconds, bool localized = true);

private:
    ShopData shopData;
};

}  // namespace nuvora
