/*
 * Carries out the revive and the bundle offer for the popups that can continue a lost level. A
 * watched ad, or a purchase that includes a revive, ends in Revive, which lets the level go on and
 * closes the popup. SetBundleContainer may run repeatedly: it hides the banner, asks the shop for
 * a bundle, and then shows it or lays out the panel without one.
 */
#include "shell/level_popups/revive_offer_view.h"

#include "ads/game/ad_reward_controller.h"
#include "ads/game/ad_show_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/double_stage_area.h"
#include "board/world/game_world.h"
#include "economy/shop/pop_up_bundle_container.h"
#include "economy/shop/shop_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/config/shop_config.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr Vec2 kLonePanelPivot{0.5f, 0.65f};
constexpr Vec2 kLonePanelPosition{0, 80};

// Chooses both the picture and the placement of the ad, so what is shown matches what is asked for
// while the board stays the same.
bool AdBoxesRemain() { return !GamePlayController::Instance().World()->StageArea()->GetValidVideoStageItems().empty(); }

}  // namespace

NV_REGISTER(ReviveOfferView)

Ref<Node> ReviveOfferView::CreateReviveWay(const Ref<Node>& parent) {
    return Instantiate(AdBoxesRemain() ? "UI/Level/LevelFailedItem_AdBox" : "UI/Level/LevelFailedItem_Magnet", parent);
}

void ReviveOfferView::ReviveByAd() {
    const auto watched = [this] {
        // Being closed is checked apart from being alive, so an ad that ends after the popup has
        // closed brings no revive.
        if (IsClosed()) return;
        ClickPage("ads_revive", "success", viewName);
        Revive("ads");
    };
    const auto failed = [this] {
        ClickPage("ads_revive", "fail", viewName);
        LevelPopupSteps::ShowNoAds();
    };
    AdShowController::TryToShowRewardAd(AdBoxesRemain() ? "add_box" : "magnet", WhileAlive(this, watched),
                                        WhileAlive(this, failed));
}

void ReviveOfferView::Revive(const std::string& type) {
    GamePlayController::Instance().Revive(type);
    // The bundle may have taken the banner's place, and the level goes on under it.
    AdRewardController::Instance().DisplayBanner();
    Close();
}

void ReviveOfferView::SetBundleContainer() {
    // Hidden until the layout is known. Without a bundle the banner returns; with one, it returns
    // only if the container leaves room.
    AdRewardController::Instance().HideBanner();
    const auto bundle = ShopController::Instance().TryToShowRetryBundle();
    bundle ? ShowBundle(*bundle) : HideBundle();
}

void ReviveOfferView::ShowBundle(const PopUpBundleProductModel& bundle) {
    // Copies the flag, since the answer comes later and `bundle` need not live that long.
    const auto answer = [this, isFreeRevive = bundle.isFreeRevive](bool bought) {
        OnBundleAnswer(bought, isFreeRevive);
    };
    _bundleContainer->Init(bundle, WhileAlive(this, answer), "retry");
    _bundleContainer->GetNode().SetActive(true);
    if (PopUpBundleContainer::LeavesRoomForBanner()) AdRewardController::Instance().DisplayBanner();
}

void ReviveOfferView::HideBundle() {
    _bundleContainer->GetNode().SetActive(false);
    _container->SetPivot(kLonePanelPivot);
    _container->SetPosition(kLonePanelPosition);
    // Lets a subclass fill the free space; the default does nothing.
    OnNoBundle();
    AdRewardController::Instance().DisplayBanner();
}

void ReviveOfferView::OnBundleAnswer(bool bought, bool isFreeRevive) {
    // Reported before the check below, so the outcome counts even if the popup has closed
    // meanwhile.
    ClickPage("buy_iap", bought ? "success" : "fail", viewName);
    if (!bought || IsClosed()) return;
    // A purchase can change which bundle is due. If it includes no revive, the popup stays open
    // with the new offer.
    SetBundleContainer();
    if (isFreeRevive) Revive("buy_pack");
}

}  // namespace nuvora
