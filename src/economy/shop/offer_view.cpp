/*
 * Carries the shared course of a one-product popup: open and report the page, hand a press to the
 * derived `Purchase`, report the result, and close on success or refusal.
 */
#include "economy/shop/offer_view.h"

#include "economy/shop/iap_manager.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {

NV_REGISTER(OfferView)

void OfferView::Open(std::string_view key, const std::string& from) {
    if (const auto view = UIManager::Instance().OpenUI<OfferView>(key)) ShowPage(from, view->_page);
}

void OfferView::ShowPrice(const std::string& sku) { _price->SetText(IAPManager::GetIapInfoPrice(sku)); }

void OfferView::AddButtonListener() {
    // `WhileAlive` guards the callback because the store may answer after this popup is destroyed.
    _purchaseBtn->Clicked.Add(
        this, [this] { Purchase(WhileAlive(this, [this](bool bought) { OnPurchaseResult(bought); })); });
    _refuseBtn->Clicked.Add(this, [this] {
        ClickPage("refuse", "success", _page);
        Close();
    });
}

void OfferView::OnPurchaseResult(bool bought) {
    ClickPage("buy_iap", bought ? "success" : "fail", _page);
    // A failed purchase leaves the popup open for another try.
    if (bought) Close();
}

}  // namespace nuvora
