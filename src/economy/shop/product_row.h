/// The base of everything on a page or in a popup that shows one product with a price button.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {

class Button;
class Text;

class ProductRow : public Component {
protected:
    void OnFirstFrame() override;
    virtual void Purchase() = 0;
    void ShowPrice(const std::string& sku);
    /// What the rows of the shop page do with the outcome.
    static void ReportToStorePage(bool bought);

private:
    Ref<Button> _purchaseBtn;
    Ref<Text> _price;

    NV_COMPONENT(ProductRow, Component, _purchaseBtn, _price)
};

}  // namespace nuvora
