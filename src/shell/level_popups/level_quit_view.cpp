/*
 * Shows the win streak warning as its content and plays it at once. Going back resumes the game,
 * while giving up hands over to the shared quit step.
 */
#include "shell/level_popups/level_quit_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "liveops/winstreak/win_streak_fail_item.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {

NV_REGISTER(LevelQuitView)

void LevelQuitView::InitView() { LevelPopupSteps::CreateStreakItem(_rtfMain)->Play(); }

void LevelQuitView::AddButtonListener() {
    _btnClose->Clicked.Add(this, &LevelQuitView::OnCloseClicked);
    _btnGiveUp->Clicked.Add(this, &LevelQuitView::OnGiveUpClicked);
}

void LevelQuitView::OnCloseClicked() {
    GamePlayController::Instance().ResumeGame();
    Close();
}

void LevelQuitView::OnGiveUpClicked() {
    LevelPopupSteps::QuitLevel("quit");
    // Doesn't wait for the quit to finish: if an interstitial is shown, the way home is still
    // pending here.
    Close();
}

}  // namespace nuvora
