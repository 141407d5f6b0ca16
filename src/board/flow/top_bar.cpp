/*
 * Shows a level's title or countdown and its progress, and opens the settings and give-up pages.
 * OnWake subscribes to the level and coin events and sets up the view; InitTimeLimit then picks
 * title or timer, and UpdateTimeLimit feeds the timer tick by tick. _timeLimit turns seconds into
 * the slider's share, and the _drain tween moves the slider and switches between the green and red
 * looks. CoinHeapPos is static, so other code can read it without a TopBar.
 */
#include "board/flow/top_bar.h"

#include <fmt/core.h>

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/world/game_action_center.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/core/time_utils.h"
#include "foundation/localisation/localization_custom_text.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/pop_up_base_view.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

/// Below this share of the time the countdown turns red.
constexpr float kAlertShare = 0.3f;
constexpr float kPulseStep = 1 / 12.f;

/// The alert is refreshed every frame, which must not restart its clip.
void KeepPlaying(Animator& animator, std::string_view state) {
    if (animator.CurrentState() != state) animator.Play(state);
}

// ShowPage is called only when the popup did open.
void OpenPage(std::string_view path, bool pause, const std::string& from, const std::string& url) {
    if (UIManager::Instance().OpenUI(path, pause)) PopUpBaseView::ShowPage(from, url);
}

/// A finger can go down before the result popup opens and come up after it. Leaving then would take that popup home.
bool IsLevelOver() {
    const GameStatus status = GamePlayController::Instance().Status();
    return status == GameStatus::Failed || status == GameStatus::Completed;
}

}  // namespace

NV_REGISTER(TopBar)

void TopBar::OnWake() {
    InitListeners();
    InitView();
}

void TopBar::OnLateUpdate() { CoinHeapPos = _imgProgress->GetNode().WorldPosition(); }

void TopBar::InitListeners() {
    _btnPause->Clicked.Add(this, &TopBar::OnPauseClicked);
    _btnBackHome->Clicked.Add(this, &TopBar::OnBackHomeClicked);
    GameActionCenter::Instance().OnChangeLevel.Add(this, &TopBar::OnLevelChanged);
    GameActionCenter::Instance().OnGetCoinProgress.Add(this, &TopBar::OnGetCoinProgress);
}

// Runs on waking and again from Init. It sets CoinHeapPos too, so the position is there before the
// first late update.
void TopBar::InitView() {
    CoinHeapPos = _imgProgress->GetNode().WorldPosition();
    SetProgress(0);
    _customLevelText->Init(GetLevelString);
}

void TopBar::Init() {
    InitView();
    InitTimeLimit(0);
}

void TopBar::SetProgress(float progress) {
    _imgProgress->SetFillAmount(progress);
    // Rounded to a whole number: 2/3 shows as 67%.
    _txtProgress->SetText(fmt::format("{}%", RoundToInt(progress * 100)));
}

// Two pulses of two steps each take 4/12, a third in all; the new share shows at once without
// waiting for them.
void TopBar::OnGetCoinProgress(float progress) {
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(tsfProgressBg, 0.9f, kPulseStep).Ease(Ease::InOutSine))
        .Append(Tween::ScaleTo(tsfProgressBg, 1, kPulseStep).Ease(Ease::InOutSine))
        .Loops(2);
    SetProgress(progress);
}

void TopBar::OnLevelChanged() { _txtLevel->SetText(GetLevelString()); }

std::string TopBar::GetLevelString() { return GameDataController::Instance().CurrentLevelTitle(); }

void TopBar::InitTimeLimit(float timeLimit) {
    // A tween still running from the last countdown would go on moving the slider and could turn
    // the clock red again.
    _drain.Kill();
    _goTimer->SetActive(timeLimit > 0);
    _goLevelText->SetActive(timeLimit <= 0);
    PlayClockAni(false);
    if (timeLimit <= 0) return;
    _timeLimit = timeLimit;
    _slTimeLimit->SetValue(1);
    ShowTime(timeLimit);
}

void TopBar::UpdateTimeLimit(float leftTime) {
    ShowTime(leftTime);
    // _timeLimit starts at 0 and is the divisor below.
    if (_timeLimit <= 0) return;
    // The new tween starts from wherever the bar stands. With a limit of 60 and 30 left, it heads
    // for 29/60, about 0.48.
    _drain.Kill();
    // Heads for the next tick's value, so that the bar moves steadily.
    _drain = Tween::Value(this, _slTimeLimit->Value(), (leftTime - 1) / _timeLimit, 1, [this](float share) {
        _slTimeLimit->SetValue(share);
        // Checked at each step of the tween, so the colour can change between ticks; with a limit
        // of 60 it turns below 18 seconds.
        PlayClockAni(_slTimeLimit->Value() < kAlertShare);
    });
}

// Both labels get the text, so PlayClockAni only has to switch which one is visible.
void TopBar::ShowTime(float seconds) {
    const std::string time = TimeUtils::GetTime(seconds);
    _txtTimerGreen->SetText(time);
    _txtTimerRed->SetText(time);
}

void TopBar::PlayClockAni(bool alert) {
    _txtTimerGreen->GetNode().SetActive(!alert);
    _txtTimerRed->GetNode().SetActive(alert);
    _imgSliderFill->SetSprite(
        ResourceLoadHelper::LoadAtlasSprite("GameView", alert ? "Timer_Progress_Red" : "Timer_Progress_Green"));
    KeepPlaying(*_aniClock, alert ? "Alert" : "Normal");
    KeepPlaying(*_aniFlashRed, alert ? "Open" : "Close");
}

// Does nothing at level index 0, unlike the back button.
void TopBar::OnPauseClicked() {
    if (PlayerDataController::Instance().CurLevelIndex() == 0 || IsLevelOver()) return;
    OpenPage("UI/Settings/GameSettingsView", true, "game", "setting");
}

void TopBar::OnBackHomeClicked() {
    if (!IsLevelOver()) OpenPage("UI/Level/LoseLifeGiveUpView", false, "setting", "quit");
}

}  // namespace nuvora
