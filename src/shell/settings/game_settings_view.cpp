#include "shell/settings/game_settings_view.h"

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/activity_controller.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {

NV_REGISTER(GameSettingsView)

void GameSettingsView::StartView() {
    SettingsBaseView::StartView();
    GamePlayController::Instance().PauseGame();
}

void GameSettingsView::AddButtonListener() {
    SettingsBaseView::AddButtonListener();
    _continueBtn->Clicked.Add(this, &GameSettingsView::OnContinueBtnClicked);
    _quitBtn->Clicked.Add(this, &GameSettingsView::OnQuitBtnClicked);
}

void GameSettingsView::OnCloseBtnClicked() {
    SettingsBaseView::OnCloseBtnClicked();
    GamePlayController::Instance().ResumeGame();
}

void GameSettingsView::OnContinueBtnClicked() {
    GamePlayController::Instance().ResumeGame();
    Close();
}

void GameSettingsView::OnQuitBtnClicked() {
    if (IsClosed()) return;
    ClickPage("home", "success", viewName);
    if (GameDataController::Instance().CheckStreakLost()) {
        UIManager::Instance().OpenUI("UI/Level/LevelQuitView");
    } else {
        QuitLevel();
    }
    Close();
}

void GameSettingsView::QuitLevel() {
    GamePlayController& driver = GamePlayController::Instance();
    driver.GameFailed(FailType::Quit);
    ActivityController::Instance().OnLevelFailed();
    const int revives = PlayerDataController::Instance().ReviveTimes();
    BehaviorTrackerUtil::Instance().LevelFailed(driver.GetProgress(), driver.GetUseTime(), "quit_level", driver.LevelPropsCount(),
        driver.LevelClearBoxCount(), revives, revives, driver.GetBoxTotalCount(), driver.MaxComboCount());
    const auto goHome = [](bool /*adShown*/) { GamePlayController::Instance().BackToHome("setting"); };
    if (RemoteConfigCache::Live().misc_config.fail_level_interstitial) return driver.TryToShowInterstitial(goHome, "game_setting");
    goHome(false);
}

}  // namespace nuvora
