/*
 * Runs the popup through its three phases and passes background taps to the content of the current
 * one. InitView hands the activity and the callbacks to both contents, holds the egg back for 1.1
 * seconds and then starts the tapping. The egg content's callback moves the popup to the reward,
 * and the reward content's callback closes it. ApplyPhase is where the phase and what is visible
 * change together.
 */
#include "liveops/pinata/pinata_view.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/pinata/pinata_sprites.h"
#include "liveops/pinata/pinata_view_egg_content.h"
#include "liveops/pinata/pinata_view_reward_content.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr float kEggDelay = 1.1f;

}  // namespace

NV_REGISTER(PinataView)

void PinataView::Show(std::string_view from) {
    const auto view = UIManager::Instance().OpenUI<PinataView>("UI/Pinata/PinataView");
    if (view) view->_from = PinataActivity::NormalizeTrackingFrom(from);
}

void PinataView::AddButtonListener() { _btnBg->Clicked.Add(this, &PinataView::OnBgClicked); }

void PinataView::InitView() {
    _activity = ActivityController::Instance().TryGetOpenedActivity<PinataActivity>();
    // With no opened activity the popup closes before anything uses _activity, which is why
    // OnClose checks it for null.
    if (!_activity) return Close();
    _activity->AddRelatedView(this);
    _eggContent->Initialize(_activity, WhileAlive(this, [this] { ApplyPhase(ClickPhase::RewardClaim); }));
    _rewardContent->Initialize(_activity, WhileAlive(this, [this] { Close(); }),
                               [egg = _eggContent] { return egg ? egg->ExtraClickCount() : 0; });
    RefreshTexts();

    ApplyPhase(ClickPhase::DelayShow);
    const auto bringEgg = [this] {
        // The egg is made visible before its tapping starts, and that start also resets the tap
        // count.
        ApplyPhase(ClickPhase::EggClick);
        _eggContent->StartClickPhase();
    };
    _delayShowTimer = Timer::DelayAction(this, kEggDelay, bringEgg, {.useRealTime = true});
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, PinataActivity::TrackingPageTypeFinish, *_activity,
                                                     _activity->TrackingCurrentProgress());
}

void PinataView::ApplyPhase(ClickPhase phase) {
    _currentPhase = phase;
    const bool isReward = phase == ClickPhase::RewardClaim;
    // The texts must be set before the reward content is shown, since showing it claims and the
    // activity then moves to its next task. Later, the title would be that of the next egg.
    if (isReward) RefreshTexts();
    _yanhuaEffect->SetActive(isReward);
    _eggContent->SetVisible(phase == ClickPhase::EggClick);
    _rewardContent->SetVisible(isReward);
    // Without the background button, taps during the opening pause reach nothing.
    _btnBg->GetNode().SetActive(phase != ClickPhase::DelayShow);
}

void PinataView::RefreshTexts() {
    SetPinataSprite(_titleImage, "Texture/Egg_Title", _activity->CurrentTaskIndex());
    _titleImage->SetNativeSize();
    _eggContent->RefreshRewardText();
    _rewardContent->RefreshRewardText(_eggContent->ExtraClickCount());
}

void PinataView::OnBgClicked() {
    if (IsClosed()) return;
    if (_currentPhase == ClickPhase::EggClick) _eggContent->OnEggClicked();
    if (_currentPhase == ClickPhase::RewardClaim) _rewardContent->OnBgClicked();
}

void PinataView::OnClose() {
    Timer::Cancel(_delayShowTimer);
    _yanhuaEffect->SetActive(false);
    _eggContent->Dispose();
    if (_activity) _activity->RemoveRelatedView(this);
}

}  // namespace nuvora
