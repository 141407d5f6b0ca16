/*
 * Scrolls the shop page to its bundles or its coin packs. A request made before both lists have
 * built their rows is only noted in a flag, and ScrollOnceBuilt carries it out later.
 */
#include "economy/shop/shop_view.h"

#include "economy/shop/shop_containers.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {
namespace {

constexpr float kScrollTime = 0.5f;

}  // namespace

NV_REGISTER(ShopView)

void ShopView::OnShow(const std::string& from) { PopUpBaseView::ShowPage(from, "store"); }

void ShopView::OnEnable() { _noAdContainer->UpdateView(); }

Routine ShopView::ScrollOnceBuilt() {
    // Waits at least one frame, even if both lists are already built.
    do co_await Wait::Frame();
    while (!_bundlesContainer->HasInit() || !_purchaseCoinsContainer->HasInit());
    _isBuilt = true;
    // If both were asked for while waiting, the bundles win.
    if (_isShowBundle) {
        TryToShowBundle();
    } else if (_isShowCoin) {
        TryToShowIapCoins();
    }
}

void ShopView::MoveToBundles() {
    _isShowBundle = true;
    if (_isBuilt) TryToShowBundle();
}

void ShopView::MoveToIapCoins() {
    _isShowCoin = true;
    if (_isBuilt) TryToShowIapCoins();
}

void ShopView::TryToShowBundle() { _scrollRect->SetVerticalPosition(1); }

void ShopView::TryToShowIapCoins() {
    // Brings the layout up to date before the starting position is read for the tween.
    Layout::Update();
    Tween::Value(this, _scrollRect->VerticalPosition(), 0, kScrollTime,
                 [this](float at) { _scrollRect->SetVerticalPosition(at); });
}

}  // namespace nuvora
