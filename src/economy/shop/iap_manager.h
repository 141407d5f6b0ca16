/// Finds a product's store record, and buys it behind a loading overlay.
#pragma once

#include <functional>
#include <string>

#include "base/ref.h"
#include "foundation/config/shop_config.h"

namespace nuvora {

class IAPManager final {
public:
    using FailAction = std::function<void(const std::string& message)>;

    /// An empty record for an unknown sku.
    static IAPInfo GetIapInfo(const std::string& sku);
    static std::string GetIapInfoPrice(const std::string& sku) { return GetPriceStringFormat(GetIapInfo(sku)); }
    static std::string GetPriceStringFormat(const IAPInfo& iapInfo);

    /// `scene` and `type` only label the report. One of the actions runs later, whatever has become of the caller.
    static void PurchaseProduct(const IAPInfo& info, const std::string& scene, const std::string& type,
                                Action successAction, FailAction failAction = {});
    static void PurchaseProduct(const std::string& sku, const std::string& scene, const std::string& type,
                                Action successAction, FailAction failAction = {});
};

}  // namespace nuvora
