/*
 * Pauses the level while it asks, and resumes it in the close hook. If a win streak would be lost,
 * the streak warning replaces the popup's own content. Giving up takes a life and logs the quit,
 * while going home and telling the activities are left to the close callback.
 */
#include "shell/level_popups/lose_life_give_up_view.h"

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "liveops/framework/activity_controller.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "lose_life_giveUp";

}  // namespace

NV_REGISTER(LoseLifeGiveUpView)

void LoseLifeGiveUpView::InitView() {
    GamePlayController::Instance().PauseGame();
    if (!GameDataController::Instance().CheckStreakLost()) return;
    DestroyChildren(*_trMidContainer);
    LevelPopupSteps::CreateStreakItem(_trMidContainer);
}

void LoseLifeGiveUpView::AddButtonListener() {
    _clickBtn->Clicked.Add(this, &LoseLifeGiveUpView::OnGiveUpClicked);
    _closeBtn->Clicked.Add(this, &LoseLifeGiveUpView::OnCloseClicked);
}

// Serves both buttons, since both handlers end the popup through Close.
void LoseLifeGiveUpView::OnClose() { GamePlayController::Instance().ResumeGame(); }

void LoseLifeGiveUpView::OnGiveUpClicked() {
    ClickPage("giveUp", "success", kViewName);
    Close([] {
        GamePlayController::Instance().BackToHome("quit");
        ActivityController::Instance().OnLevelFailed();
    });
    LevelPopupSteps::TakeLife();
    // Only logs, because the callback above tells the activities; ReportFailure here would tell
    // them a second time.
    LevelPopupSteps::LogFailure("quit_level");
}

void LoseLifeGiveUpView::OnCloseClicked() {
    ClickPage("close", "success", kViewName);
    Close();
}

}  // namespace nuvora
