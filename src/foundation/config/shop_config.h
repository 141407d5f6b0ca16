/// The sections of the remote configuration that describe what is for sale. A count or a price below nothing would
/// take from a player who buys, and keeps its default.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

enum class ProductType { Consumable, NonConsumable, Subscription };
NV_ENUM(ProductType, Consumable, NonConsumable, Subscription)

/// One product of the store. The catalogue refers to it by `sku`.
struct IAPInfo {
    std::string productId;
    std::string sku;
    ProductType productType = ProductType::Consumable;
    /// In US dollars.
    double price = 0;
    NV_RECORD(IAPInfo, productId, sku, productType, price)
    static constexpr double kMostPrice = 1e6;
    NV_RANGES({"price", 0, kMostPrice})
};

struct IAPConfig {
    std::vector<IAPInfo> iap_list;
    NV_RECORD(IAPConfig, iap_list)
};

struct ShopCoinsProductModel {
    std::string sku;
    /// Picks the picture of the coin pile.
    int icon_id = 0;
    int coins_count = 0;
    NV_RECORD(ShopCoinsProductModel, sku, icon_id, coins_count)
    NV_RANGES({"coins_count", 0, INT_MAX})
};

enum class ShopBundleBgType { Normal, Premium };
NV_ENUM(ShopBundleBgType, Normal, Premium)

struct ShopBundleProductModel {
    std::string sku;
    std::string name;
    ShopBundleBgType bg = ShopBundleBgType::Normal;
    int iconId = 0;
    int coinsCount = 0;
    int infiniteLifeSeconds = 0;
    /// Of each of the three boosters.
    int toolsCount = 0;
    NV_RECORD(ShopBundleProductModel, sku, name, bg, iconId, coinsCount, infiniteLifeSeconds, toolsCount)
    NV_RANGES({"coinsCount", 0, INT_MAX}, {"infiniteLifeSeconds", 0, INT_MAX}, {"toolsCount", 0, INT_MAX})
};

/// A bundle that a popup offers in a moment of need.
struct PopUpBundleProductModel {
    std::string sku;
    /// The popup bundle level at which a revive bundle is offered.
    int bundleLevel = 0;
    /// The style of the background and name, from 1.
    int bgIndex = 0;
    std::string name;
    /// 0 shows no sale badge.
    int salePercent = 0;
    int coinsCount = 0;
    int iconId = 0;
    int infiniteLifeSeconds = 0;
    int hammerCount = 0;
    int holeCount = 0;
    /// Magnets.
    int boxCount = 0;
    bool isFreeRevive = false;
    NV_RECORD(PopUpBundleProductModel, sku, bundleLevel, bgIndex, name, salePercent, coinsCount, iconId,
              infiniteLifeSeconds, hammerCount, holeCount, boxCount, isFreeRevive)
    NV_RANGES({"salePercent", 0, 100}, {"coinsCount", 0, INT_MAX}, {"infiniteLifeSeconds", 0, INT_MAX},
              {"hammerCount", 0, INT_MAX}, {"holeCount", 0, INT_MAX}, {"boxCount", 0, INT_MAX})
};

/// The starter pack.
struct HomeBasePackageModel {
    std::string sku;
    int coinsCount = 0;
    int infiniteLifeSeconds = 0;
    int toolsCount = 0;
    NV_RECORD(HomeBasePackageModel, sku, coinsCount, infiniteLifeSeconds, toolsCount)
    NV_RANGES({"coinsCount", 0, INT_MAX}, {"infiniteLifeSeconds", 0, INT_MAX}, {"toolsCount", 0, INT_MAX})
};

struct ShopNoAdProductNormalModel {
    std::string sku;
    NV_RECORD(ShopNoAdProductNormalModel, sku)
};

struct ShopNoAdProductPremiumModel : ShopNoAdProductNormalModel {
    int coinsCount = 0;
    int infiniteLifeSeconds = 0;
    int toolsCount = 0;
    NV_DERIVED_RECORD(ShopNoAdProductPremiumModel, ShopNoAdProductNormalModel, coinsCount, infiniteLifeSeconds,
                      toolsCount)
    NV_RANGES({"coinsCount", 0, INT_MAX}, {"infiniteLifeSeconds", 0, INT_MAX}, {"toolsCount", 0, INT_MAX})
};

struct ShopConfig {
    /// Coins for watching an ad in the shop.
    int video_coins_count = 0;
    std::optional<ShopNoAdProductNormalModel> noad_normal;
    std::optional<ShopNoAdProductPremiumModel> noad_premium;
    std::optional<HomeBasePackageModel> starter_pack_bundle;
    std::vector<ShopBundleProductModel> bundles_iap_list;
    std::vector<ShopCoinsProductModel> coins_iap_list;
    PopUpBundleProductModel no_life_bundle;
    PopUpBundleProductModel booster_bundle;
    std::vector<PopUpBundleProductModel> revive_bundle_list;
    /// Attempts at one level that move the popup bundle level.
    int popup_rechallenge_count = 5;
    /// Levels won without a purchase that lower it.
    int popup_continuous_level = 50;
    NV_RECORD(ShopConfig, video_coins_count, noad_normal, noad_premium, starter_pack_bundle, bundles_iap_list,
              coins_iap_list, no_life_bundle, booster_bundle, revive_bundle_list, popup_rechallenge_count,
              popup_continuous_level)
    NV_RANGES({"video_coins_count", 0, INT_MAX}, {"popup_rechallenge_count", 0, INT_MAX},
              {"popup_continuous_level", 0, INT_MAX})
};

}  // namespace nuvora
