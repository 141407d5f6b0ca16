/// Sells the products of the setting "standins.store.products" (id to price) on a test sheet that takes no money.
/// With "standins.store.fails" it refuses every purchase.
#pragma once

#include "platform/services/purchase_service.h"

namespace nuvora {

class PurchaseStandIn final : public PurchaseService {
public:
    void Buy(const std::string& productId, Callback done) override;
};

}  // namespace nuvora
