/*
 * Shows one bundle on the shop page. `TemplateFor` picks the layout before the row exists, `Init`
 * then fills it from the model and keeps a copy, and a press of the price button buys from that
 * copy.
 */
#include "economy/shop/shop_bundle_item.h"

#include "economy/shop/bundle_contents.h"
#include "economy/shop/shop_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/rewards/reward_helper.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {

NV_REGISTER(ShopBundleItem)

const char* ShopBundleItem::TemplateFor(const ShopBundleProductModel& data) {
    // Life is tested before tools: no life and 2 tools gives the no-life layout, while 3600
    // seconds and no tools gives the no-tool one.
    if (data.infiniteLifeSeconds == 0) return "UI/Shop/ShopBundleItemNoLife";
    return data.toolsCount != 0 ? "UI/Shop/ShopBundleItem" : "UI/Shop/ShopBundleItemNoTool";
}

void ShopBundleItem::Init(const ShopBundleProductModel& data) {
    _data = data;
    GetNode().SetName(data.sku);
    const bool premium = data.bg == ShopBundleBgType::Premium;
    _bg->SetSprite(
        ResourceLoadHelper::LoadAtlasSprite("Shop", premium ? "Shop_BundleItem_BG1" : "Shop_BundleItem_BG3"));
    _contents->Show(data);
    // Fills the coin tile after `Show`, with a picture that depends on whether tools share the
    // row.
    if (data.toolsCount > 0) {
        _contents->Coins().InitForCoinsBig(data.iconId, data.coinsCount);
    } else {
        _contents->Coins().InitForCoinsOnly(RewardHelper::CoinPile(data.iconId), data.coinsCount);
    }
    // Both labels get the name, and the background type then decides which one is visible.
    for (const Ref<Text>& label : {_name, _premiumName}) SceneObjectExtension::SetLocalText(label, data.name);
    _name->GetNode().SetActive(!premium);
    _premiumName->GetNode().SetActive(premium);
    ShowPrice(data.sku);
}

// The callback holds no reference to this row, so the answer may arrive after the row is gone.
void ShopBundleItem::Purchase() { ShopController::TryToPurchaseBundleProduct(_data, ReportToStorePage, "shop"); }

}  // namespace nuvora
