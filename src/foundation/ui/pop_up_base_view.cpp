/*
 * Runs a popup from its set-up steps through the appear tween to its removal by `UIManager`.
 * `Close` reaches `OnDisappearAnimEnd` in one of two ways: after a short timer when there is a
 * panel, or at once when there is none. Both `_bg` and `_container` may be left out.
 */
#include "foundation/ui/pop_up_base_view.h"

#include <utility>

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr float kStartScale = 0.9f;
constexpr float kPeakScale = 1.08f;
constexpr float kGrowTime = 0.1f;
constexpr float kSettleTime = 0.25f;
constexpr float kBackdropFadeTime = 1.f / 12;
constexpr float kRemovalDelay = 1.f / 60;

}  // namespace

NV_REGISTER(PopUpBaseView)

void PopUpBaseView::StartView() {
    AddEvent();
    AddButtonListener();
    OnStart();
    InitView();
    PlayAppearAnim();
}

void PopUpBaseView::PlayAppearAnim() {
    // `OnAppearAnimEnd` hangs on the kill, which `AutoKill` brings when the sequence finishes.
    const Tween appear = Tween::Sequence(this).RealTime().AutoKill(true).OnKill(this, [this] { OnAppearAnimEnd(); });
    if (_container) {
        ScrewAudioPlayer::PlayPopUpSound();
        // The panel grows from 0.9 to 1.08 in 0.1 seconds and is back at 1 by 0.35.
        appear.Append(Tween::ScaleTo(_container, kPeakScale, kGrowTime).From(kStartScale));
        appear.Append(Tween::ScaleTo(_container, 1.f, kSettleTime));
    }
    if (!_bg) return;
    // Over another popup the screen is dim already, and a fade would flicker.
    const bool fades = ViewUtils::GetPopupAndTopCount() == 1;
    _bg->SetAlpha(fades ? 0 : kBackdropAlpha);
    // Placed at time 0, the fade runs beside the growth instead of after the settling.
    if (fades) appear.Insert(0, Tween::FadeTo(_bg, kBackdropAlpha, kBackdropFadeTime));
}

void PopUpBaseView::Close(const Action& closeAction) {
    // The flag is set before the hooks run, so an action or hook that calls `Close` again stops
    // here.
    if (std::exchange(_bIsClosed, true)) return;
    RemoveEvent();
    if (closeAction) closeAction();
    OnClose();
    if (_container) {
        PlayDisappearAnim();
    } else {
        OnDisappearAnimEnd();
    }
}

void PopUpBaseView::PlayDisappearAnim() {
    if (_bg) _bg->SetAlpha(0);
    Timer::DelayAction(this, kRemovalDelay, [this] { OnDisappearAnimEnd(); }, {.useRealTime = true});
}

void PopUpBaseView::OnDisappearAnimEnd() {
    // The view may have gone some other way before the timer fires.
    if (Alive()) UIManager::Instance().CloseUIWithoutLayer(&GetNode());
}

void PopUpBaseView::ShowPage(const std::string& from, const std::string& url) {
    BehaviorTrackerUtil::Instance().ShowPage(from, url);
}

void PopUpBaseView::ClickPage(const std::string& action, const std::string& result, const std::string& url) {
    BehaviorTrackerUtil::Instance().ClickPage(action, result, url);
}

}  // namespace nuvora
