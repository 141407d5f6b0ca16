/*
 * Fills a coin pack's row from its product and buys that product on request. Init has to run
 * before Purchase, which sends the stored copy.
 */
#include "economy/shop/shop_purchase_coins_item.h"

#include "economy/shop/shop_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {

NV_REGISTER(ShopPurchaseCoinsItem)

void ShopPurchaseCoinsItem::Init(const ShopCoinsProductModel& data) {
    _data = data;
    GetNode().SetName(data.sku);
    _coinsIcon->SetSprite(RewardHelper::CoinPile(data.icon_id));
    // GlitterOf must give an index from 0 to 2, as _goPS has three entries.
    _goPS[RewardHelper::GlitterOf(data.icon_id)]->SetActive(true);
    _coinsCount->SetText(std::to_string(data.coins_count));
    ShowPrice(data.sku);
}

void ShopPurchaseCoinsItem::Purchase() { ShopController::TryToPurchaseCoinProduct(_data, ReportToStorePage, "shop"); }

}  // namespace nuvora
