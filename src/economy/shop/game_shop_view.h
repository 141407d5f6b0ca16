/// The shop page as a popup, over a level. The level's counters step aside for it.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class ShopView;

class GameShopView final : public PopUpBaseView {
public:
    static void Show(bool isShowBundle, bool isShowCoins, const std::string& from, bool isPause = false);
    void Init(bool isShowBundle, bool isShowCoins);
    void TryToRetry();

private:
    void StartView() override;
    void AddButtonListener() override;
    void OnClose() override;

    Ref<Button> _backBtn;
    Ref<ShopView> _shop;
    bool _isLifePanelActive = false;
    bool _isCoinPanelActive = false;

    NV_COMPONENT(GameShopView, PopUpBaseView, _backBtn, _shop, TryToRetry)
};

}  // namespace nuvora
