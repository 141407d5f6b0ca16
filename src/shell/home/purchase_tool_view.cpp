/*
 * Sells one tool during a level, for coins or for an ad, and may offer a bundle as well. Init
 * receives the tool and the callback that Deliver runs after either payment, so it has to come
 * before a button can be pressed, with a callback that is not empty. Opening pauses the game and
 * shows the coin panel, and OnClose undoes both.
 */
#include "shell/home/purchase_tool_view.h"

#include <utility>

#include "ads/game/ad_reward_controller.h"
#include "ads/game/ad_show_controller.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "economy/shop/pop_up_bundle_container.h"
#include "economy/shop/shop_data.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/tool_item1.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "tool_purchase";

void ShowCoins(bool show) {
    const Ref<GameView> screen = UIManager::Instance().GetGameView();
    if (!screen) return;
    screen->ActivateCoinPanel(show);
    screen->ShowCoinAddBtn(show);
}

void OnAdFailed() {
    PopUpBaseView::ClickPage("watch_video", "fail", kViewName);
    UIManager::Instance().OpenUI("UI/Popup/NoAdsView");
}

}  // namespace

NV_REGISTER(PurchaseToolView)

void PurchaseToolView::Init(EnumRewardItem toolType, std::function<void(const std::string&)> onSuccess) {
    _toolType = toolType;
    _onSuccess = std::move(onSuccess);
    // Kept for the charge later, so that it matches the label.
    _price = GameDataController::Instance().GetToolPrice(toolType);
    _txtPrice->SetText(std::to_string(_price));
    _tool->Init(toolType);

    _canUseAdTool = GameDataController::Instance().CanUseAdTool(toolType);
    CanvasGroup& adLook = *_adBtn->GetNode().Get<CanvasGroup>();
    // The button turns invisible and deaf to taps but stays active, and the purchase button then
    // moves to the middle.
    adLook.SetAlpha(_canUseAdTool ? 1 : 0);
    adLook.SetBlocksRaycasts(_canUseAdTool);
    Node& purchase = _purchaseBtn->GetNode();
    if (!_canUseAdTool) purchase.SetPosition({0, purchase.Position().y});
}

void PurchaseToolView::AddButtonListener() {
    _adBtn->Clicked.Add(this, &PurchaseToolView::OnAdClicked);
    _purchaseBtn->Clicked.Add(this, &PurchaseToolView::OnPurchaseClicked);
    _closeBtn->Clicked.Add(this, &PurchaseToolView::OnCloseClicked);
}

void PurchaseToolView::InitView() {
    GamePlayController::Instance().PauseGame();
    ShowCoins(true);
    _txtAds->SetText("<sprite=2>" + Localize("Free"));
    if (!PlayerDataController::Instance().IsBoosterPackBought) OfferBundle();
}

void PurchaseToolView::OnClose() {
    GamePlayController::Instance().ResumeGame();
    ShowCoins(false);
    // The level goes on under the banner that the bundle took away.
    if (_hidBanner) AdRewardController::Instance().DisplayBanner();
}

void PurchaseToolView::OfferBundle() {
    AdRewardController& ads = AdRewardController::Instance();
    // The banner goes first and returns at once only if the bundle leaves room for it. The flag
    // makes OnClose show it in either case, but not when no bundle was offered.
    ads.HideBanner();
    _hidBanner = true;
    _bundleContainer->Init(ShopData::BoosterBundle(), WhileAlive(this, [this](bool bought) { OnBundleResult(bought); }),
                           "buy_item");
    _bundleContainer->GetNode().SetActive(true);
    if (PopUpBundleContainer::LeavesRoomForBanner()) ads.DisplayBanner();
}

void PurchaseToolView::OnBundleResult(bool bought) {
    ClickPage("buy_iap", bought ? "success" : "fail", kViewName);
    if (!bought) return;
    // With this set, the next opening makes no offer. The popup stays open, since the tool itself
    // can still be bought.
    PlayerDataController::Instance().IsBoosterPackBought = true;
    _bundleContainer->GetNode().SetActive(false);
}

void PurchaseToolView::OnAdClicked() {
    if (!_canUseAdTool) return;
    AdShowController::TryToShowRewardAd("get_tool_" + std::string(EnumName(_toolType)),
                                        WhileAlive(this, [this] { OnAdWatched(); }), OnAdFailed);
}

void PurchaseToolView::OnAdWatched() {
    // The ad ends some time after the tap, and the popup may be closed by then; in that case
    // nothing is counted or given.
    if (IsClosed()) return;
    ClickPage("watch_video", "success", kViewName);
    GameDataController::Instance().AddToolVideoCount(_toolType);
    Deliver("ads");
}

void PurchaseToolView::OnPurchaseClicked() {
    // A tap on a closed popup must not charge and deliver again.
    if (IsClosed()) return;
    PlayerDataController& player = PlayerDataController::Instance();
    const bool affordable = player.Coin() >= _price;
    ClickPage("purchase", affordable ? "success" : "fail", kViewName);
    // Nothing is charged and the popup is not closed, so the player can try again after the shop.
    if (!affordable) return UIManager::Instance().ShowShopCoins("buy_tool");
    player.SubCoin(_price, "props");
    Deliver("coins");
}

void PurchaseToolView::OnCloseClicked() {
    ClickPage("close", "success", kViewName);
    Close();
}

// Payment is settled before this is called. The source, ads or coins, goes to the callback, and
// the tool sets off for the bar before the popup is told to close.
void PurchaseToolView::Deliver(const std::string& source) {
    _onSuccess(source);
    _tool->FlyToBar();
    Close();
}

}  // namespace nuvora
