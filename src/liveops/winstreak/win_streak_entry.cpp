/*
 * Paints the claim marks and the stage ring on the home button, and plays the arrival of wins not
 * yet shown. OnInit binds the activity and shows its present state; OnEnable repaints and either
 * starts the icon's flight or sets the ring at once. The flight ends in OnWinsArrived, which moves
 * the ring from the old share to the new one.
 */
#include "liveops/winstreak/win_streak_entry.h"

#include "economy/fly/activity_get_goal_animation.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/scene_object_extension.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "liveops/winstreak/win_streak_view.h"

namespace nuvora {
namespace {

/// The caption hides the rest of the ring.
constexpr float kRingEmpty = 0.1f;
constexpr float kRingFull = 0.9f;
constexpr float kRingTime = 0.7f;
constexpr Vec2 kFlyStart{270, 15};

}  // namespace

NV_REGISTER(WinStreakEntry)

bool WinStreakEntry::Check() { return ActivityEntryBase::Check() && WinStreakActivity::CanShowWinStreak(); }

void WinStreakEntry::OnInit() {
    _winStreakActivity = std::dynamic_pointer_cast<WinStreakActivity>(_activity);
    ShowClaim(_winStreakActivity->CanGetRewards());
    FillRing(_winStreakActivity->GetCurrentStageProgress());
}

void WinStreakEntry::OnEnable() {
    // The pointer is empty until OnInit and again after OnClose.
    if (!_winStreakActivity) return;
    ShowClaim(_winStreakActivity->CanGetRewards());
    if (_winStreakActivity->TryPlayAddGoalAnim(0)) {
        FlyWinsIn();
    } else {
        FillRing(_winStreakActivity->GetCurrentStageProgress());
    }
}

void WinStreakEntry::ShowClaim(bool show) {
    SceneObjectExtension::SetActiveSafe(_redTip, show);
    _goClaim->SetActive(show);
}

// A share of 0.25 fills 0.1 + 0.8 * 0.25 = 0.3 of the image.
void WinStreakEntry::FillRing(float share) { _imgProgress->SetFillAmount(Lerp(kRingEmpty, kRingFull, share)); }

void WinStreakEntry::FlyWinsIn() {
    // Kept in a member so that OnDisable can destroy an icon still in flight.
    _flyingIcon = Instantiate(_goIconFly, &GetNode());
    _flyingIcon->SetPosition(kFlyStart);
    _flyingIcon->Get<ActivityGetGoalAnimation>()->Init(WhileAlive(this, [this] { OnWinsArrived(); }));
}

void WinStreakEntry::OnWinsArrived() {
    if (!_winStreakActivity) return;
    ScrewAudioPlayer::PlayFlyBoosterSound();
    Tween::Sequence(this).Append(Tween::ScaleTo(_rtfMain, 0.9f, 0.1f)).Append(Tween::ScaleTo(_rtfMain, 1.f, 0.0833f));

    const float before = _winStreakActivity->GetCurrentStageProgressPre();
    // In a stage of 5, a fifth win after the fourth gives 0.8 before and 0 now: the ring runs up
    // to full, then drops to empty.
    const float now = _winStreakActivity->GetCurrentStageProgress();
    FillRing(before);
    // An empty ring means that a stage was just completed: it fills up first.
    Tween::Value(this, before, now > 0 ? now : 1, kRingTime, [this](float share) { FillRing(share); })
        .Ease(Ease::InOutSine)
        .OnComplete(this, [this, now] { FillRing(now); });
    OnFlyItemFinished();
}

void WinStreakEntry::OnButtonClicked() {
    ActivityEntryBase::OnButtonClicked();
    // Hidden without asking the activity; the next OnEnable shows the marks again if a reward is
    // still unclaimed.
    ShowClaim(false);
    WinStreakView::Show("home");
}

}  // namespace nuvora
