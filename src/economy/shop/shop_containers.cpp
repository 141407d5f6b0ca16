/*
 * Builds the sections of the shop page: coins for watching an ad, the offers to remove ads, the
 * bundles and the coin packs. The two list sections share one course, in which the base calls the
 * derived `BuildRows` on the first frame and then marks itself as done. The ad-removal section
 * instead refreshes on an event after such a purchase.
 */
#include "economy/shop/shop_containers.h"

#include "economy/shop/shop_bundle_item.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_purchase_coins_item.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/core/event_util.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/localisation/localization_custom_text.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {
namespace {

constexpr float kSectionWidth = 1060;
constexpr float kHeadingHeight = 160;

}  // namespace

NV_REGISTER(ShopViewBaseContainer)
NV_REGISTER(ShopAdCoinsContainer)
NV_REGISTER(ShopSpecialContainer)
NV_REGISTER(ShopListContainer)
NV_REGISTER(ShopBundlesContainer)
NV_REGISTER(ShopPurchaseCoinsContainer)

void ShopAdCoinsContainer::OnFirstFrame() {
    _watchText->Init([] { return "<sprite=0>" + Localize("FREE"); });
    _coinsCount->SetText(std::to_string(ShopData::AdCoinsCount()));
    _adBtn->Clicked.Add(this, [] {
        // Neither callback captures the section, so a late answer from the ad doesn't depend on it
        // still being there.
        ShopController::TryToShowAd([] { PopUpBaseView::ClickPage("watch_video", "success", "store"); },
                                    [] { PopUpBaseView::ClickPage("watch_video", "fail", "store"); });
    });
}

void ShopSpecialContainer::OnWake() {
    // Without this the offers would stay on the page after one of them was bought.
    EventUtil::Subscribe(Events::OnNoAdProductPurchaseSuccess, this, &ShopSpecialContainer::UpdateView);
}

void ShopSpecialContainer::UpdateView() {
    const bool offered = ShopController::Instance().OffersAdRemoval();
    // Needs both the general permission and this product's own entry in the catalogue, so one
    // offer can show without the other.
    _goNoAdsNormal->SetActive(offered && ShopData::NoAdNormalData());
    _goNoAdsPre->SetActive(offered && ShopData::NoAdPremiumData());
}

void ShopListContainer::OnFirstFrame() {
    BuildRows();
    // Set after the rows are built, so a true value means that they exist.
    _hasInit = true;
}

void ShopBundlesContainer::BuildRows() {
    // Rows follow the order of the catalogue, and the layout is chosen per bundle, so neighbours
    // may differ.
    for (const ShopBundleProductModel& bundle : ShopData::Bundles()) {
        Instantiate<ShopBundleItem>(ResourceLoadHelper::LoadTemplate(ShopBundleItem::TemplateFor(bundle)), _content)
            ->Init(bundle);
    }
}

void ShopPurchaseCoinsContainer::BuildRows() {
    for (const ShopCoinsProductModel& pack : ShopData::CoinProducts()) {
        Instantiate<ShopPurchaseCoinsItem>(ResourceLoadHelper::LoadTemplate("UI/Shop/ShopPurchaseCoinsItem"), _content)
            ->Init(pack);
    }
    // The new rows must be laid out before the size is read, or the height below would not account
    // for them.
    Layout::Rebuild(*_content);
    // Makes the section as tall as its rows plus the heading: rows of 840 give 840 + 160 = 1000.
    // With no packs, the heading's share is still added.
    GetNode().SetSize({kSectionWidth, _content->Size().y + kHeadingHeight});
}

}  // namespace nuvora
