/*
 * Runs the popup for a player short of lives, at home and in a level. GiveLives takes the refill
 * and the ad to one of two ends: in a level the lives are added and the level restarts, at home
 * hearts fly to the counter. The home counter is lifted above the popup while it is open. In a
 * level _lifePanel stays empty, and that later tells OnClose which case it had.
 */
#include "shell/home/out_of_life_view.h"

#include "ads/game/ad_show_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "economy/fly/fly_animation_manager.h"
#include "economy/shop/pop_up_bundle_container.h"
#include "economy/shop/shop_data.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/time_utils.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/home_view.h"
#include "shell/home/life_panel.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "no_life";
constexpr float kHeartsDelay = 1.f / 6;

PlayerDataController& Player() { return PlayerDataController::Instance(); }

bool IsInLevel() { return GamePlayController::Instance().IsInGame(); }

void OnAdFailed() {
    PopUpBaseView::ClickPage("watch_ad", "fail", kViewName);
    LevelPopupSteps::ShowNoAds();
}

// Works on the panel and not on the popup, which has been told to close by the time this runs.
void SendHearts(const Ref<LifePanel>& panel, int count) {
    const Action bump = WhileAlive(panel, [panel] { panel->PlayHeartAnimation(); });
    const Action showCount = WhileAlive(panel, [panel] {
        // The binding comes back first, or the panel would ignore the count announced next.
        panel->BindLifeData(true);
        Player().ChangeLife(true, 0);  // announces the count again
    });
    FlyAnimationManager::PlayRefillLifeFlyHeartAnimation(count, Vec2(0), panel->HeartIconTrans()->WorldPosition(), bump,
                                                         showCount);
}

}  // namespace

NV_REGISTER(OutOfLifeView)

void OutOfLifeView::AddEvent() { Player().OnRestoreTimeUpdate.Add(this, &OutOfLifeView::UpdateRemainTime); }

void OutOfLifeView::RemoveEvent() { Player().OnRestoreTimeUpdate.RemoveAll(this); }

void OutOfLifeView::AddButtonListener() {
    _refillBtn->Clicked.Add(this, &OutOfLifeView::OnRefillClicked);
    _watchAdBtn->Clicked.Add(this, &OutOfLifeView::OnWatchAdClicked);
    _closeBtn->Clicked.Add(this, &OutOfLifeView::OnCloseClicked);
}

void OutOfLifeView::InitView() {
    const MiscConfig& config = RemoteConfigCache::Live().misc_config;
    // Read once and kept, so the price charged is the one on the label.
    _refillPrice = config.refill_life_coins;
    _txtRefillPrice->SetText(fmt::format("{}   <sprite=3>  {}", Localize("Refill"), _refillPrice));
    _txtFree->SetText("+1 " + Localize("For Free"));
    _lifeNum->SetText(std::to_string(Player().CurEnergy()));
    // Without the ad offer the refill button moves to the middle, at its old height.
    if (!config.video_life) {
        _watchAdBtn->GetNode().SetActive(false);
        _refillBtn->GetNode().SetPosition({0, _refillBtn->GetNode().Position().y});
    }
    _bundle->Init(ShopData::NoLifeBundle(), WhileAlive(this, [this](bool bought) { OnBundleResult(bought); }),
                  kViewName);

    if (IsInLevel()) return LevelPopupSteps::ShowLifePanel(true);
    _lifePanel = UIManager::Instance().GetHomeView()->GetLifePanel();
    _lifePanel->OverrideSorting(true);
}

void OutOfLifeView::OnClose() {
    // The panel decides this, not the game state, which may have moved on by the time the popup
    // closes: AddLifeAndRestart restarts the level before it calls Close.
    if (!_lifePanel) return LevelPopupSteps::ShowLifePanel(false);
    _lifePanel->OverrideSorting(false);
}

void OutOfLifeView::UpdateRemainTime(float seconds) {
    _lifeNum->SetText(std::to_string(Player().CurEnergy()));
    _remainTime->SetText(TimeUtils::GetRemainTimeString(seconds));
}

void OutOfLifeView::OnRefillClicked() {
    // Keeps a tap on a closed popup from taking the coins a second time.
    if (IsClosed()) return;
    const bool affordable = Player().Coin() >= _refillPrice;
    ClickPage("refill", affordable ? "success" : "fail", kViewName);
    if (!affordable) {
        UIManager::Instance().ShowShopCoins("add_life");
        // In a level the shop is a popup, and a lost level has no other way on than this one once it closes.
        if (!IsInLevel()) Close();
        return;
    }
    Player().SubCoin(_refillPrice, "life");
    GiveLives(PlayerDataController::MaxEnergy);
}

void OutOfLifeView::OnWatchAdClicked() {
    AdShowController::TryToShowRewardAd("add_life", WhileAlive(this, [this] { OnAdWatched(); }), OnAdFailed);
}

void OutOfLifeView::OnAdWatched() {
    // The ad takes a while, and the popup may have closed in the meantime.
    if (IsClosed()) return;
    ClickPage("watch_ad", "success", kViewName);
    GiveLives(1);
}

void OutOfLifeView::OnBundleResult(bool bought) {
    ClickPage("buy_iap", bought ? "success" : "fail", kViewName);
    // The shop has given what the bundle holds.
    if (bought) IsInLevel() ? AddLifeAndRestart(0) : Close();
}

void OutOfLifeView::OnCloseClicked() {
    ClickPage("close", "success", kViewName);
    Close();
    if (IsInLevel()) GamePlayController::Instance().BackToHome(kViewName);
}

void OutOfLifeView::GiveLives(int count) { IsInLevel() ? AddLifeAndRestart(count) : FlyHearts(count); }

// After a bundle the count is 0, so the lives stay as they are and only the restart and the
// closing matter.
void OutOfLifeView::AddLifeAndRestart(int count) {
    Player().ChangeLife(true, count);
    GamePlayController::Instance().Restart();
    Close();
}

// Unbinding has to come before ChangeLife, so that the counter keeps the old number until the
// hearts land: with 2 lives and 1 added it shows 2, then 3. The timer belongs to the panel and
// captures it, because this popup is already closing when the hearts set off.
void OutOfLifeView::FlyHearts(int count) {
    _lifePanel->BindLifeData(false);
    Player().ChangeLife(true, count);
    Close();
    Timer::DelayAction(_lifePanel, kHeartsDelay, [panel = _lifePanel, count] { SendHearts(panel, count); });
}

}  // namespace nuvora
