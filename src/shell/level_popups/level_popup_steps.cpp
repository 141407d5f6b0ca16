/*
 * Gathers the life, counter, interstitial, reporting and restart steps of the level popups as
 * static functions without state of their own. Player data, level figures and settings are read
 * from the singletons when a step runs. Work that has to wait for an interstitial is passed along
 * as an action, so whatever depends on the ad being over belongs inside that action.
 */
#include "shell/level_popups/level_popup_steps.h"

#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "economy/shop/remove_ads_views.h"
#include "engine/scene/template.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/ui/pop_up_base_view.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/winstreak/win_streak_fail_item.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

const MiscConfig& Misc() { return RemoteConfigCache::Live().misc_config; }
PlayerDataController& Player() { return PlayerDataController::Instance(); }
GamePlayController& Driver() { return GamePlayController::Instance(); }

// Runs `then` before returning when no ad is wanted; otherwise the ad's callback runs it. The
// callback's flag is ignored, so the flow goes on whatever the ad's outcome.
void InterstitialFirst(bool wanted, const std::string& place, Action then) {
    if (!wanted) return then();
    Driver().TryToShowInterstitial([then = std::move(then)](bool) { then(); }, place);
}

// All three conditions must hold. With an interval of 5 and a last showing at index 20, index 24
// is too early and index 25 is due.
bool IsRateUsDue() {
    return !Player().HasRated() && Player().CurrentLevel() >= Misc().show_rate_level &&
           Player().CurLevelIndex() - Player().LastShowLevel() >= Misc().show_rate_interval;
}

}  // namespace

// Infinite life counts even when the energy is 0.
bool LevelPopupSteps::HasLife() { return Player().IsInfinite() || Player().CurEnergy() > 0; }
void LevelPopupSteps::TakeLife() { Player().ChangeLife(false, 1); }
void LevelPopupSteps::ShowOutOfLife() { UIManager::Instance().OpenUI("UI/Home/OutOfLifeView"); }
void LevelPopupSteps::ShowNoAds() { UIManager::Instance().OpenUI("UI/Popup/NoAdsView"); }

void LevelPopupSteps::ShowCoinPanel(bool show) {
    // Without a game view there is no panel to switch, and the call has no effect.
    if (const Ref<GameView> view = UIManager::Instance().GetGameView()) view->ActivateCoinPanel(show);
}

void LevelPopupSteps::ShowLifePanel(bool show) {
    if (const Ref<GameView> view = UIManager::Instance().GetGameView()) view->ActivateLifePanel(show);
}

void LevelPopupSteps::AfterWinInterstitial(Action then) {
    InterstitialFirst(Misc().clear_level_interstitial, "level_complete", std::move(then));
}

void LevelPopupSteps::AfterLossInterstitial(const std::string& place, Action then) {
    InterstitialFirst(Misc().fail_level_interstitial, place, std::move(then));
}

void LevelPopupSteps::CheckRateUs(bool pause) {
    if (!IsRateUsDue()) return;
    Player().ShowRateUsView(Player().CurLevelIndex());
    UIManager::Instance().OpenUI("UI/Settings/RateUsView", pause);
    PopUpBaseView::ShowPage("level_success", "rate_us");
}

// The limit itself is excluded: with back_home_level at 10, index 9 skips the home screen and
// index 10 does not.
bool LevelPopupSteps::SkipsHome() { return Player().CurLevelIndex() < Misc().back_home_level; }

void LevelPopupSteps::LogFailure(const std::string& endReason) {
    const GamePlayController& level = Driver();
    const int revives = Player().ReviveTimes();
    BehaviorTrackerUtil::Instance().LevelFailed(level.GetProgress(), level.GetUseTime(), endReason,
                                                level.LevelPropsCount(), level.LevelClearBoxCount(), revives, revives,
                                                level.GetBoxTotalCount(), level.MaxComboCount());
}

void LevelPopupSteps::ReportFailure(const std::string& endReason) {
    ActivityController::Instance().OnLevelFailed();
    LogFailure(endReason);
}

void LevelPopupSteps::QuitLevel(const std::string& from) {
    // The level is failed and reported before the interstitial, so the loss is on record however
    // long the ad takes.
    Driver().GameFailed(FailType::Quit);
    ReportFailure("quit_level");
    // Copies `from`, since the callback may run after the caller's string is gone.
    AfterLossInterstitial("game_setting", [from] { Driver().BackToHome(from); });
}

void LevelPopupSteps::Retry(const std::string& place, const std::string& offerSource, Action done) {
    // `offers` is read now, along with the setting that decides on the interstitial, so a
    // configuration that changes during the ad can't alter the offer. `done` comes last, after the
    // restart and the offer.
    AfterLossInterstitial(place, [offers = Misc().fail_level_interstitial, offerSource, done = std::move(done)] {
        Driver().Restart();
        if (offers) OfferAdRemoval(offerSource);
        done();
    });
}

void LevelPopupSteps::OfferAdRemoval(const std::string& from) {
    // The view has its own check for showing unasked, so this call may open nothing.
    if (RemoveAdsPremiumView::CheckAutoShowView()) RemoveAdsPremiumView::Show(from);
}

Ref<WinStreakFailItem> LevelPopupSteps::CreateStreakItem(const Ref<Node>& parent) {
    return Instantiate<WinStreakFailItem>("UI/Level/LevelFailedItem_Streak", parent);
}

}  // namespace nuvora
