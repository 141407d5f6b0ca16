/*
 * Fills the sheet with product and price and gives both buttons one handler.
 */
#include "standins/store/test_purchase_view.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace nuvora {

NV_REGISTER(TestPurchaseView)

void TestPurchaseView::Init(const std::string& productId, const std::string& price,
                            std::function<void(bool)> onChoice) {
    _product->SetText(productId);
    _price->SetText(price);
    for (const Ref<Button>& button : {_btnBuy, _btnCancel}) {
        // `buy` is fixed when the handler is added: true for `_btnBuy`, false for `_btnCancel`.
        button->Clicked.Add(this, [this, onChoice, buy = button == _btnBuy] {
            DestroyNow(&GetNode());
            onChoice(buy);
        });
    }
}

}  // namespace nuvora
