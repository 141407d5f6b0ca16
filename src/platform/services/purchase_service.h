/// The store's in-app purchases.
#pragma once

#include <functional>
#include <string>

namespace nuvora {

class PurchaseService {
public:
    /// Called once, later, on the main thread. `reason` says why a purchase failed.
    using Callback = std::function<void(bool bought, const std::string& reason)>;

    virtual ~PurchaseService() = default;
    virtual void Buy(const std::string& productId, Callback done) = 0;
};

}  // namespace nuvora
