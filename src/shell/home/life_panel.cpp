/*
 * Redraws the counter whenever the player's data announces a change of lives or time.
 * SetLifeRestoreTime shows the number with either the countdown or the full label, and
 * SetInfiniteView then corrects both for unlimited lives, so a full redraw runs them in that
 * order. The binding flag holds back the first of them while hearts are in flight.
 */
#include "shell/home/life_panel.h"

#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/time_utils.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

PlayerDataController& Player() { return PlayerDataController::Instance(); }

}  // namespace

NV_REGISTER(LifePanel)

void LifePanel::OnFirstFrame() {
    if (_addBtn) _addBtn->Clicked.Add(this, [] { UIManager::Instance().OpenUI("UI/Home/OutOfLifeView"); });
    Player().OnEnergyChanged.Add(this, &LifePanel::SetLifeRestoreTime);
    Player().OnRestoreTimeUpdate.Add(this, &LifePanel::UpdateRemainTime);
    Player().OnInfiniteTimeUpdate.Add(this, &LifePanel::UpdateRemainTime);
    Player().OnInfiniteTimeEnd.Add(this, &LifePanel::SetInfiniteView);
    // The flag starts out false, and without this the first draw below would return at once.
    _bindLifeNum = true;
    SetLifeRestoreTime(Player().CurEnergy());
    SetInfiniteView();
}

void LifePanel::SetLifeRestoreTime(int num) {
    // While unbound, this leaves the labels as they are too, not just the number.
    if (!_bindLifeNum) return;
    _remainTime->GetNode().SetActive(!Player().IsFull());
    _txtFull->GetNode().SetActive(Player().IsFull());
    _lifeNum->SetText(std::to_string(num));
    ShowHeartAndButton();
}

void LifePanel::SetInfiniteView() {
    if (Player().IsInfinite()) {
        _remainTime->GetNode().SetActive(true);
        _txtFull->GetNode().SetActive(false);
    }
    _lifeNum->GetNode().SetActive(!Player().IsInfinite());
    ShowHeartAndButton();
}

void LifePanel::ShowHeartAndButton() {
    _imgHeart->SetSprite(
        ResourceLoadHelper::LoadAtlasSprite("Common", Player().IsInfinite() ? "Icon_Heart_Inf" : "Icon_Heart"));
    // In a level the button's visibility is left alone. Elsewhere it shows only when there are
    // lives to gain, so neither at full nor with unlimited lives.
    if (_addBtn && !GamePlayController::Instance().IsInGame()) {
        _addBtn->GetNode().SetActive(!Player().IsFull() && !Player().IsInfinite());
    }
}

void LifePanel::UpdateRemainTime(float seconds) {
    _remainTime->SetText(TimeUtils::GetRemainTimeString(seconds));
    SetLifeRestoreTime(Player().CurEnergy());
    SetInfiniteView();
}

void LifePanel::OverrideSorting(bool flag) {
    _canvas->SetOverrideSorting(flag);
    if (_addBtn) _addBtn->SetInteractable(!flag);
}

void LifePanel::PlayHeartAnimation() { _ani->Play("Change"); }

}  // namespace nuvora
