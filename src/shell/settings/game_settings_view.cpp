/*
 * Pauses the game when the popup starts and adds the ways out of it. Closing and continuing both
 * resume play, while quitting leaves the level without resuming. Each override calls the base
 * version first, which keeps the shared switches and buttons working.
 */
#include "shell/settings/game_settings_view.h"

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"
#include "shell/level_popups/level_popup_steps.h"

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
    // A further tap after closing would otherwise report and quit again.
    if (IsClosed()) return;
    ClickPage("home", "success", viewName);
    // With a streak at stake the quit view opens in place of quitting at once; this popup closes
    // either way.
    if (GameDataController::Instance().CheckStreakLost()) {
        UIManager::Instance().OpenUI("UI/Level/LevelQuitView");
    } else {
        LevelPopupSteps::QuitLevel(viewName);
    }
    Close();
}

}  // namespace nuvora
