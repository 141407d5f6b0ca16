/// Sells one booster for coins or for an ad, and offers the booster bundle. The level is paused while it is open.
#pragma once

#include <functional>
#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class PopUpBundleContainer;
class Text;
class ToolItem1;
enum class EnumRewardItem;

class PurchaseToolView final : public PopUpBaseView {
public:
    /// `onSuccess` gives the booster. It hears how that was paid for: "coins" or "ads".
    void Init(EnumRewardItem toolType, std::function<void(const std::string& source)> onSuccess);

private:
    void AddButtonListener() override;
    void InitView() override;
    void OnClose() override;

    void OfferBundle();
    void OnBundleResult(bool bought);
    void OnAdClicked();
    void OnAdWatched();
    void OnPurchaseClicked();
    void OnCloseClicked();
    void Deliver(const std::string& source);

    Ref<Text> _txtPrice;
    Ref<Text> _txtAds;
    Ref<Button> _adBtn;
    Ref<Button> _purchaseBtn;
    Ref<Button> _closeBtn;
    Ref<ToolItem1> _tool;
    Ref<PopUpBundleContainer> _bundleContainer;

    int _price = 0;
    bool _canUseAdTool = false;
    /// For the bundle.
    bool _hidBanner = false;
    std::function<void(const std::string&)> _onSuccess;
    EnumRewardItem _toolType{};

    NV_COMPONENT(PurchaseToolView, PopUpBaseView, _txtPrice, _txtAds, _adBtn, _purchaseBtn, _closeBtn, _tool,
                 _bundleContainer)
};

}  // namespace nuvora
