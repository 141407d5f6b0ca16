/*
 * Plays the failure sound, hides the coin and life counters and fills the middle of the popup with
 * a picture of what a revive brings. The fail reason comes from the game controller at start and
 * goes through the virtual SetFailType, which redraws that picture. Giving up takes a life before
 * the popup closes, and the give-up popup follows through the close callback.
 */
#include "shell/level_popups/level_failed_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {

NV_REGISTER(LevelFailedView)

void LevelFailedView::SetFailType(FailType failType) {
    _failType = failType;
    SetFailItem();
}

void LevelFailedView::HidePanels() {
    LevelPopupSteps::ShowCoinPanel(false);
    LevelPopupSteps::ShowLifePanel(false);
}

void LevelFailedView::GiveUp() { UIManager::Instance().OpenUI("UI/Level/LevelGiveUpView"); }

void LevelFailedView::OnStart() { SetFailType(GamePlayController::Instance().LastFailType()); }

void LevelFailedView::InitView() {
    ScrewAudioPlayer::PlayLevelFailedSound();
    HidePanels();
}

void LevelFailedView::AddButtonListener() {
    // The lambda calls a virtual method, so a subclass can change what closing costs. The give-up
    // button is bound straight to the version that takes a life.
    _closeBtn->Clicked.Add(this, [this] { OnCloseClicked(); });
    if (_giveUpBtn) _giveUpBtn->Clicked.Add(this, &LevelFailedView::LoseLifeAndGiveUp);
}

void LevelFailedView::SetFailItem() {
    // Clears the old picture first, so a second SetFailType replaces it instead of adding another.
    DestroyChildren(*_trMidContainer);
    CreateReviveWay(_trMidContainer);
}

void LevelFailedView::LoseLifeAndGiveUp() {
    LevelPopupSteps::TakeLife();
    Close(GiveUp);
}

}  // namespace nuvora
