/*
 * Opens the shop page as a popup and puts the level screen's life and coin panels out of sight
 * while it is up. `Show` creates the view, `Init` scrolls the shop and notes which panels were
 * active, and `OnClose` brings back just those. The two flags carry that state from `Init` to
 * `OnClose`.
 */
#include "economy/shop/game_shop_view.h"

#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "economy/shop/shop_view.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {

NV_REGISTER(GameShopView)

void GameShopView::Show(bool isShowBundle, bool isShowCoins, const std::string& from, bool isPause) {
    const Ref<Node> view = ViewUtils::ShowPopUpView("UI/Shop/GameShopView", true, true, isPause);
    if (!view) return;
    view->Get<GameShopView>()->Init(isShowBundle, isShowCoins);
    ShowPage(from, "store");
}

void GameShopView::Init(bool isShowBundle, bool isShowCoins) {
    // With both flags set both moves run, the one to the coins last.
    if (isShowBundle) _shop->MoveToBundles();
    if (isShowCoins) _shop->MoveToIapCoins();
    const Ref<GameView> screen = UIManager::Instance().GetGameView();
    if (!screen) return;
    // Read before the panels are switched off below, or both flags would come out false and
    // `OnClose` would restore nothing.
    _isLifePanelActive = screen->IsLifePanelActive();
    _isCoinPanelActive = screen->IsCoinPanelActive();
    screen->ActivateLifePanel(false);
    screen->ActivateCoinPanel(false);
}

void GameShopView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayPopUpSound();
}

void GameShopView::AddButtonListener() {
    _backBtn->Clicked.Add(this, [this] {
        ClickPage("close", "success", "store");
        Close();
    });
}

void GameShopView::OnClose() {
    EventUtil::Trigger(Events::OnGameShopViewClosed);
    // Fetched again instead of kept from `Init`, since the level screen may have gone in the
    // meantime.
    const Ref<GameView> screen = UIManager::Instance().GetGameView();
    if (screen && _isCoinPanelActive) screen->ActivateCoinPanel(true);
    if (screen && _isLifePanelActive) screen->ActivateLifePanel(true);
}

void GameShopView::TryToRetry() {
    // Without a life the level isn't restarted; the out-of-life step takes over.
    if (!LevelPopupSteps::HasLife()) return LevelPopupSteps::ShowOutOfLife();
    GamePlayController::Instance().Restart();
}

}  // namespace nuvora
