/*
 * Asks whether the level should really be left, and reports both clicks under one view name.
 * Closing resumes the game. Leaving closes the popup, and the callback then fails the level as
 * quit and opens the fail popup.
 */
#include "shell/level_popups/level_quit_life_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "level_quit_life";

}  // namespace

NV_REGISTER(LevelQuitLifeView)

void LevelQuitLifeView::AddButtonListener() {
    _btnClose->Clicked.Add(this, &LevelQuitLifeView::OnCloseClicked);
    _btnExit->Clicked.Add(this, &LevelQuitLifeView::OnExitClicked);
}

void LevelQuitLifeView::OnCloseClicked() {
    ClickPage("close", "success", kViewName);
    GamePlayController::Instance().ResumeGame();
    Close();
}

void LevelQuitLifeView::OnExitClicked() {
    ClickPage("exit", "success", kViewName);
    Close([] {
        // Must come before the popup opens, because LevelFailedView asks for the last fail type
        // when it starts.
        GamePlayController::Instance().GameFailed(FailType::Quit);
        UIManager::Instance().OpenUI("UI/Level/LevelFailedView");
    });
}

}  // namespace nuvora
