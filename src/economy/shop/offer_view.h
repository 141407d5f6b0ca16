/// The base of the popups that offer one product, to be bought or refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class Text;

class OfferView : public PopUpBaseView {
protected:
    /// `page` is its name in the reports.
    explicit OfferView(const char* page) : _page(page) {}

    /// Opens the template and reports the page view.
    static void Open(std::string_view key, const std::string& from);
    virtual void Purchase(std::function<void(bool)> callback) = 0;
    void ShowPrice(const std::string& sku);

private:
    void AddButtonListener() override;
    void OnPurchaseResult(bool bought);

    const char* _page;
    Ref<Button> _purchaseBtn;
    Ref<Button> _refuseBtn;
    Ref<Text> _price;

    NV_COMPONENT(OfferView, PopUpBaseView, _purchaseBtn, _refuseBtn, _price)
};

}  // namespace nuvora
