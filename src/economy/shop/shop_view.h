/// The shop page, on the home screen and in the shop popup.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace nuvora {

class ScrollView;
class ShopListContainer;
class ShopSpecialContainer;

class ShopView final : public Component {
public:
    void OnShow(const std::string& from);
    /// Before the rows are first built these wait for them; afterwards they scroll at once.
    void MoveToBundles();
    void MoveToIapCoins();
    void TryToShowBundle();
    void TryToShowIapCoins();

private:
    void OnEnable() override;
    void OnFirstFrame() override { StartRoutine(this, ScrollOnceBuilt()); }
    Routine ScrollOnceBuilt();

    Ref<ShopSpecialContainer> _noAdContainer;
    Ref<ShopListContainer> _bundlesContainer;
    Ref<ShopListContainer> _purchaseCoinsContainer;
    Ref<ScrollView> _scrollRect;
    bool _isShowBundle = false;
    bool _isShowCoin = false;
    bool _isBuilt = false;

    NV_COMPONENT(ShopView, Component, _noAdContainer, _bundlesContainer, _purchaseCoinsContainer, _scrollRect)
};

}  // namespace nuvora
