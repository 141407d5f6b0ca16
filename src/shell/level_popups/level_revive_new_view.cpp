/*
 * Prepares the picture of the revive and, if a win streak would be lost, a warning page to the
 * right of it. Accepting goes through the shared ad revive. With a streak at stake, the first
 * refusal slides both pages to the left and plays the warning; the next refusal, or the first one
 * without a streak, opens the give-up popup.
 */
#include "shell/level_popups/level_revive_new_view.h"

#include "board/data/game_data_controller.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/winstreak/win_streak_fail_item.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr float kPageWidth = 970;
constexpr float kPageTurnTime = 0.5f;

}  // namespace

NV_REGISTER(LevelReviveNewView)

void LevelReviveNewView::InitView() {
    ScrewAudioPlayer::PlayLevelFailedSound();
    _rtfReviveWay = CreateReviveWay(_rtfMain);
    _bNeedShowWinStreak = GameDataController::Instance().CheckStreakLost();
    if (_bNeedShowWinStreak) {
        _winStreakFailItem = LevelPopupSteps::CreateStreakItem(_rtfMain);
        // Parked at 970, the same distance that the turn covers, so it arrives at 0 as the first
        // page goes to -970.
        _winStreakFailItem->GetNode().SetPosition({kPageWidth, 0});
    }
    SetBundleContainer();
}

void LevelReviveNewView::AddButtonListener() {
    _btnRevive->Clicked.Add(this, &LevelReviveNewView::ReviveByAd);
    _btnClose->Clicked.Add(this, &LevelReviveNewView::OnCloseClicked);
}

void LevelReviveNewView::OnCloseClicked() {
    if (_bNeedShowWinStreak) return ShowWinStreakPage();
    UIManager::Instance().OpenUI("UI/Level/LevelGiveUpView");
    Close();
}

void LevelReviveNewView::ShowWinStreakPage() {
    // Cleared before the animation, so another click on close during the turn already leads to the
    // give-up popup.
    _bNeedShowWinStreak = false;
    Tween::AnchorMoveX(_rtfReviveWay, -kPageWidth, kPageTurnTime);
    Tween::AnchorMoveX(_winStreakFailItem, 0, kPageTurnTime).OnComplete(this, [this] { _winStreakFailItem->Play(); });
}

}  // namespace nuvora
