/*
 * Fills the two ad-removal rows from the catalogue on their first frame and starts the matching
 * purchase. Either product may be absent: its row then shows no price and its purchase does
 * nothing.
 */
#include "economy/shop/shop_no_ad_items.h"

#include "economy/shop/bundle_contents.h"
#include "economy/shop/shop_controller.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(ShopNoAdNormalItem)
NV_REGISTER(ShopNoAdPremiumItem)

void ShopNoAdNormalItem::OnFirstFrame() {
    ProductRow::OnFirstFrame();
    if (const auto& data = ShopData::NoAdNormalData()) ShowPrice(data->sku);
}

// Looks the product up again, so the purchase uses the catalogue as it is now.
void ShopNoAdNormalItem::Purchase() {
    if (const auto& data = ShopData::NoAdNormalData())
        ShopController::TryToPurchaseNoAdProduct(*data, ReportToStorePage);
}

void ShopNoAdPremiumItem::OnFirstFrame() {
    ProductRow::OnFirstFrame();
    const auto& data = ShopData::NoAdPremiumData();
    if (!data) return;
    _contents->Show(*data);
    ShowPrice(data->sku);
}

void ShopNoAdPremiumItem::Purchase() {
    if (const auto& data = ShopData::NoAdPremiumData())
        ShopController::TryToPurchaseNoAdProduct(*data, ReportToStorePage);
}

}  // namespace nuvora
