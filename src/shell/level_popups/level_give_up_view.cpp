/*
 * Makes sure that the level counts as failed, reports the loss while the popup is set up, and then
 * offers two ways on. Closing goes home after a possible interstitial. Retrying restarts the level
 * first and closes the popup afterwards.
 */
#include "shell/level_popups/level_give_up_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {

NV_REGISTER(LevelGiveUpView)

void LevelGiveUpView::InitView() {
    GamePlayController& driver = GamePlayController::Instance();
    driver.GameFailed(FailType::NoSpace);  // A level that has already failed keeps its reason.
    // Reads the reason back from the controller, because an earlier failure outranks the NoSpace
    // passed above.
    LevelPopupSteps::ReportFailure(driver.GetEndReason());
}

void LevelGiveUpView::AddButtonListener() {
    btnClose->Clicked.Add(this, &LevelGiveUpView::OnCloseClicked);
    btnRetry->Clicked.Add(this, &LevelGiveUpView::OnRetryClicked);
}

void LevelGiveUpView::OnCloseClicked() {
    ClickPage("close", "success", "LevelGiveUpView");
    Close([] {
        LevelPopupSteps::AfterLossInterstitial("level_giveup_close",
                                               [] { GamePlayController::Instance().BackToHome("quit"); });
    });
}

void LevelGiveUpView::OnRetryClicked() {
    // An interstitial may come first, so the close is tied to this popup still being alive.
    LevelPopupSteps::Retry("level_giveup_retry", "level_retry", WhileAlive(this, [this] { Close(); }));
}

}  // namespace nuvora
