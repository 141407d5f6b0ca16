/*
 * Shows a main button whose label and effect follow a flag, and a close button that goes home. The
 * clicks are reported under one view name, and the outcome runs as the close callback. Init has to
 * come before the player can click: until then the flag is false, and the button gives up.
 */
#include "shell/level_popups/lose_life_retry_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/scene_object_extension.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "lose_life_retry";

void GoHome() { GamePlayController::Instance().BackToHome("level_failure"); }

void Retry() {
    GamePlayController::Instance().Restart();
    // The offer follows the restart, as in the shared retry step, but no interstitial comes first
    // and its setting isn't consulted.
    LevelPopupSteps::OfferAdRemoval("level_retry");
}

}  // namespace

NV_REGISTER(LoseLifeRetryView)

void LoseLifeRetryView::Init(bool canRetry) {
    // Kept for the click, so that the action matches the label set here.
    _canRetry = canRetry;
    SceneObjectExtension::SetLocalText(_clickText, canRetry ? "Retry" : "Give Up");
}

void LoseLifeRetryView::InitView() {
    LevelPopupSteps::ShowCoinPanel(false);
    LevelPopupSteps::ShowLifePanel(false);
}

void LoseLifeRetryView::AddButtonListener() {
    _clickBtn->Clicked.Add(this, &LoseLifeRetryView::OnButtonClicked);
    _closeBtn->Clicked.Add(this, &LoseLifeRetryView::OnCloseClicked);
}

void LoseLifeRetryView::OnButtonClicked() {
    ClickPage(_canRetry ? "retry" : "giveUp", "success", kViewName);
    // Both choices are free functions that use nothing of the view, so they don't depend on it
    // after the close.
    Close(_canRetry ? Retry : GoHome);
}

void LoseLifeRetryView::OnCloseClicked() {
    ClickPage("close", "success", kViewName);
    Close(GoHome);
}

}  // namespace nuvora
