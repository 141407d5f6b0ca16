/*
 * Looks up store records by sku in the live remote config and runs purchases through the
 * platform's purchase service. A purchase opens a loading overlay, waits for the store's answer,
 * closes the overlay, reports the outcome and then runs one of the caller's two actions. The sku
 * overload resolves the record first and joins the same path.
 */
#include "economy/shop/iap_manager.h"

#include <fmt/core.h>

#include "economy/shop/shop_controller.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/ui/ui_manager.h"
#include "platform/host.h"
#include "platform/services/purchase_service.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/startup/sdk_helper.h"

namespace nuvora {
namespace {

// Runs on success alone, ahead of the caller's action, so the shop has noted the purchase by the
// time that action starts.
void OnBought(const IAPInfo& info) {
    ShopController::Instance().OnPurchaseAnyProductSuccess();
    SdkHelper::LogFBPurchase(info.price, info.productId, std::string(EnumName(info.productType)));
    SdkHelper::LogAdjustPurchase(info.price, info.productId);
}

}  // namespace

IAPInfo IAPManager::GetIapInfo(const std::string& sku) {
    const std::vector<IAPInfo>& products = RemoteConfigCache::Live().iap_config.iap_list;
    // The first match wins if a sku is listed twice.
    const auto found = std::ranges::find(products, sku, &IAPInfo::sku);
    return found == products.end() ? IAPInfo{} : *found;
}

// A price of 4.99 reads "$ 4.99".
std::string IAPManager::GetPriceStringFormat(const IAPInfo& iapInfo) { return fmt::format("$ {}", iapInfo.price); }

void IAPManager::PurchaseProduct(const IAPInfo& info, const std::string& scene, const std::string& type,
                                 Action successAction, FailAction failAction) {
    PurchaseService& store = Host::Get<PurchaseService>();
    const Ref<Node> overlay = UIManager::Instance().OpenUI("UI/Popup/NuvoraLoadingView");
    // Captures by value: the answer can come after this call has returned, when references to its
    // arguments would dangle.
    store.Buy(info.productId, [=](bool bought, const std::string& reason) {
        if (overlay) UIManager::Instance().CloseUIWithoutLayer(overlay);
        BehaviorTrackerUtil::Instance().BuyIap(bought, bought ? "" : reason, info.price, info.productId, scene, type);
        if (bought) OnBought(info);
        if (bought && successAction) successAction();
        // The caller gets this fixed message; the store's own reason goes to the tracker.
        if (!bought && failAction) failAction("Purchase Failed");
    });
}

void IAPManager::PurchaseProduct(const std::string& sku, const std::string& scene, const std::string& type,
                                 Action successAction, FailAction failAction) {
    PurchaseProduct(GetIapInfo(sku), scene, type, std::move(successAction), std::move(failAction));
}

}  // namespace nuvora
