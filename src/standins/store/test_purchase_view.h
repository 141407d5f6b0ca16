/// What the store stand-in shows in place of a payment sheet.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace nuvora {

class Button;
class Text;

class TestPurchaseView final : public Component {
public:
    /// `onChoice` is called once.
    void Init(const std::string& productId, const std::string& price, std::function<void(bool buy)> onChoice);

private:
    Ref<Text> _product;
    Ref<Text> _price;
    Ref<Button> _btnBuy;
    Ref<Button> _btnCancel;

    NV_COMPONENT(TestPurchaseView, Component, _product, _price, _btnBuy, _btnCancel)
};

}  // namespace nuvora
