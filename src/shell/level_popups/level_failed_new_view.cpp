/*
 * Charges the loss as soon as the popup is set up, then offers a retry or the way home. InitView
 * takes the life, adapts the heart for infinite lives and reports the failure. A retry goes
 * through LevelPopupSteps if a life is left, and leaving passes the interstitial step first.
 */
#include "shell/level_popups/level_failed_new_view.h"

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/localisation/localization_custom_text.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "level_failed";

}  // namespace

NV_REGISTER(LevelFailedNewView)

void LevelFailedNewView::InitView() {
    _customLevelText->Init([] { return GameDataController::Instance().CurrentLevelTitle(); });
    LevelPopupSteps::TakeLife();
    ScrewAudioPlayer::PlayLevelFailedSound();
    if (PlayerDataController::Instance().IsInfinite()) ShowInfiniteLife();
    LevelPopupSteps::ReportFailure(GamePlayController::Instance().GetEndReason());
}

void LevelFailedNewView::AddButtonListener() {
    _btnRetry->Clicked.Add(this, &LevelFailedNewView::OnRetryClicked);
    // The close button may be absent from a template, while the retry button must be there.
    if (_btnClose) _btnClose->Clicked.Add(this, &LevelFailedNewView::OnCloseClicked);
}

void LevelFailedNewView::ShowInfiniteLife() {
    _imgIcon->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Common", "Icon_Heart_Infinite"));
    _imgIcon->SetNativeSize();
    _goCoun->SetActive(false);
}

void LevelFailedNewView::OnRetryClicked() {
    // Asked after InitView has called TakeLife, so it judges what is left once this loss is paid
    // for.
    if (LevelPopupSteps::HasLife())
        return LevelPopupSteps::Retry(kViewName, kViewName, WhileAlive(this, [this] { Close(); }));
    Close();
    LevelPopupSteps::ShowOutOfLife();
}

void LevelFailedNewView::OnCloseClicked() {
    // Runs when the interstitial step is over, so the click is reported then and not at the tap.
    const auto leave = [this] {
        ClickPage("close", "success", kViewName);
        Close([] { GamePlayController::Instance().BackToHome(kViewName); });
    };
    LevelPopupSteps::AfterLossInterstitial(kViewName, WhileAlive(this, leave));
}

}  // namespace nuvora
