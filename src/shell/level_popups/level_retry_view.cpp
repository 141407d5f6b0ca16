/*
 * Adds a coin price, a revive button and the bundle offer to the basic fail popup. The overrides
 * run the base set-up first and then refine it. While subscribed, the view rebuilds the bundle
 * offer whenever the shop closes, and its own closing brings the banner back and hides the
 * counters.
 */
#include "shell/level_popups/level_retry_view.h"

#include "ads/game/ad_reward_controller.h"
#include "board/data/player_data_controller.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {

NV_REGISTER(LevelRetryView)

void LevelRetryView::InitView() {
    LevelFailedView::InitView();
    viewName = "level_retry";
    // Has to follow the base set-up, which hides both counters.
    LevelPopupSteps::ShowLifePanel(true);
    revivePrice = PlayerDataController::Instance().GetRevivePrice(_failType);
    _txtRevivePrice->SetText(std::to_string(revivePrice));
    SetBundleContainer();
}

void LevelRetryView::AddButtonListener() {
    LevelFailedView::AddButtonListener();
    _reviveBtn->Clicked.Add(this, [this] { OnReviveClicked(); });
}

// A purchase in the shop moves the bundle level.
void LevelRetryView::AddEvent() {
    EventUtil::Subscribe(Events::OnGameShopViewClosed, this, &LevelRetryView::SetBundleContainer);
}

void LevelRetryView::RemoveEvent() { EventUtil::Unsubscribe(Events::OnGameShopViewClosed, this); }

void LevelRetryView::OnClose() {
    AdRewardController::Instance().DisplayBanner();
    HidePanels();
}

void LevelRetryView::OnReviveClicked() {
    PlayerDataController& player = PlayerDataController::Instance();
    // The exact price is enough: 250 coins can pay for a revive at 250.
    const bool affordable = player.Coin() >= revivePrice;
    ClickPage("coins_revive", affordable ? "success" : "fail", viewName);
    // With too few coins the click is only reported, and the popup stays open.
    if (!affordable) return;
    // The coins go before the revive, which also closes the popup.
    player.SubCoin(revivePrice, "revive");
    Revive("coins");
}

}  // namespace nuvora
