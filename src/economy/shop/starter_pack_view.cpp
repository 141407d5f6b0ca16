#include "economy/shop/starter_pack_view.h"

#include "economy/shop/bundle_contents.h"
#include "economy/shop/shop_controller.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(StarterPackView)

void StarterPackView::Show(const std::string& from) {
    if (ShopData::StartPackModel()) Open("UI/Shop/StarterPackView", from);
}

void StarterPackView::InitView() {
    const auto& data = ShopData::StartPackModel();
    if (!data) return Close();
    ShowPrice(data->sku);
    _contents->Show(*data);
}

void StarterPackView::Purchase(std::function<void(bool)> callback) {
    if (!ShopData::StartPackModel()) return;
    // The pack counts as bought even if the popup has gone by the time the store answers.
    ShopController::TryToPurchaseStarterPackBundleProduct(*ShopData::StartPackModel(), [callback](bool bought) {
        if (bought) ShopController::Instance().Data().OnStarterPackPurchaseSuccess();
        callback(bought);
    });
}

}  // namespace nuvora
