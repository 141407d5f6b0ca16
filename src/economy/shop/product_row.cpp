/*
 * Connects the price button to the derived class's `Purchase` on the first frame and supplies the
 * price text and store report that rows share.
 */
#include "economy/shop/product_row.h"

#include "economy/shop/iap_manager.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

NV_REGISTER(ProductRow)

void ProductRow::OnFirstFrame() { _purchaseBtn->Clicked.Add(this, &ProductRow::Purchase); }

void ProductRow::ShowPrice(const std::string& sku) { _price->SetText(IAPManager::GetIapInfoPrice(sku)); }

// Static, so it can serve as a purchase callback without tying it to a row.
void ProductRow::ReportToStorePage(bool bought) {
    PopUpBaseView::ClickPage("buy_iap", bought ? "success" : "fail", "store");
}

}  // namespace nuvora
