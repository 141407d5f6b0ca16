/*
 * Pops up the list of tasks beside the egg, with the time left, and closes it on a tap elsewhere
 * or when the home page is left. Show fills the rows, aligns the tip, follows the activity's
 * countdown and animates in; Hide undoes this, at once or after a fade. _isVisible turns false as
 * soon as hiding starts, so a toggle during the fade opens the tip again.
 */
#include "liveops/pinata/pinata_tip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/time_utils.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/pinata/pinata_tip_item.h"
#include "platform/time.h"
#include "shell/home/home_view.h"

namespace nuvora {
namespace {

constexpr std::array<std::string_view, 1> TipKeys{"Keep your streak alive and crack an egg full of surprises!"};
constexpr float ProgressChangedLockAnimDelay = 0.25f;
/// From the egg's centre to the tip's right edge.
constexpr float kOverhang = 245;
constexpr float kSmallScale = 0.5f;

bool IsHomeTabChosen() {
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    return home && home->IsInHome();
}

// With a popup on top, a tap belongs to the popup and must not close the tip.
bool IsHomeInFront() { return IsHomeTabChosen() && ViewUtils::GetPopupAndTopCount() == 0; }

}  // namespace

NV_REGISTER(PinataTip)

void PinataTip::Show(const Node& eggRect, int lockAnimStage) {
    const auto activity = ActivityController::Instance().TryGetOpenedActivity<PinataActivity>(/*withLocked=*/true);
    // Stops a fade-out still running, whose end would switch off the tip now being shown.
    ResetLook();
    _isVisible = true;
    GetNode().SetActive(true);
    SceneObjectExtension::SetLocalText(_txtTip, SceneObjectExtension::Random(TipKeys));
    InitRows(activity.get(), lockAnimStage);
    AlignTo(eggRect);
    FollowTime(activity.get());
    _animSequence = Tween::Sequence(this)
                        .Append(Tween::ScaleTo(_animRoot, 1.02f, 0.1167f).From(kSmallScale).Ease(Ease::OutQuad))
                        .Join(Tween::FadeTo(_canvasGroup, 1, 0.1167f).From(0.f).Ease(Ease::OutQuad))
                        .Append(Tween::ScaleTo(_animRoot, 1.f, 0.0833f).Ease(Ease::InOutQuad));
    // The press that opened the tip lies outside it and would close it again in the same frame.
    _ignoreOutsideClickUntilFrame = Time::Frame();
    Shown.Raise();
}

void PinataTip::InitRows(const PinataActivity* activity, int lockAnimStage) {
    const auto rows = GetNode().GetAllInChildren<PinataTipItem>();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows pair with tasks by position; rows left over, or all of them without an activity,
        // are hidden.
        const bool hasStage = activity && i < activity->StageConfigs().size();
        rows[i]->GetNode().SetActive(hasStage);
        if (!hasStage) continue;
        const PinataStageConfig& stage = activity->StageConfigs()[i];
        // Compared with the task's own number, not the row's, so a number that no task bears
        // animates nothing.
        rows[i]->Init(stage, *activity, stage.stage == lockAnimStage, ProgressChangedLockAnimDelay);
    }
}

void PinataTip::AlignTo(const Node& eggRect) {
    // The rows have just changed, so the rectangle must be brought up to date before its right
    // edge is measured.
    Layout::Rebuild(GetNode());
    const float edge = eggRect.ToWorld(eggRect.LocalRect().Center() + Vec2(kOverhang, 0)).x;
    // Moves sideways only: a right edge at 460 with a target of 500 shifts the tip by 40.
    GetNode().SetWorldPosition(GetNode().WorldPosition() + Vec2(edge - GetNode().WorldRect().max.x, 0));
}

void PinataTip::FollowTime(const PinataActivity* activity) {
    // Showing the tip again must not leave two subscriptions.
    StopFollowingTime();
    // Fills in the text at once instead of leaving the old one until the next second.
    ShowTime(activity ? activity->RemainingSeconds() : 0);
    if (activity) _countDown = activity->CountDown();
    if (_countDown) _countDown->OnSecond.Add(this, &PinataTip::ShowTime);
}

void PinataTip::StopFollowingTime() {
    if (const Ref<CountDownTimer> countDown = std::exchange(_countDown, nullptr)) countDown->OnSecond.RemoveAll(this);
}

void PinataTip::ShowTime(int seconds) {
    SceneObjectExtension::SetLocalText(_txtLeftTime, TimeUtils::GetEventCountdownFormat(std::max(seconds, 0)));
}

void PinataTip::OnUpdate() {
    if (!_isVisible) return;
    // The home page has slid away with it, and no tap there could close it.
    if (!IsHomeTabChosen()) return Hide(/*immediately=*/true);
    if (!Input::PointerPressed() || Time::Frame() <= _ignoreOutsideClickUntilFrame) return;
    if (!GetNode().WorldRect().Contains(Input::PointerWorld()) && IsHomeInFront()) Hide();
}

void PinataTip::ToggleByEntryClick(const Node& eggRect) {
    if (_isVisible) {
        Hide();
    } else {
        Show(eggRect);
    }
}

void PinataTip::Hide(bool immediately) {
    // A second call while the tip fades does nothing.
    if (!std::exchange(_isVisible, false)) return;
    StopFollowingTime();
    if (immediately) return FinishHiding();
    ResetLook();
    // ResetLook has just cut short any opening animation, so the tip shrinks from full size.
    _animSequence = Tween::Sequence(this)
                        .Append(Tween::ScaleTo(_animRoot, kSmallScale, 0.1667f).Ease(Ease::InQuad))
                        .Join(Tween::FadeTo(_canvasGroup, 0, 0.1667f).Ease(Ease::InQuad))
                        .OnComplete(this, [this] { FinishHiding(); });
}

void PinataTip::FinishHiding() {
    ResetLook();
    // Off before Hidden is raised, so listeners find the tip already gone.
    GetNode().SetActive(false);
    Hidden.Raise();
}

void PinataTip::ResetLook() {
    _animSequence.Kill();
    _animRoot->SetScale(1);
    _canvasGroup->SetAlpha(1);
}

}  // namespace nuvora
