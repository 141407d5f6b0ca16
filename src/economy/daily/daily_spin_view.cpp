/*
 * Takes one spin from the click to the closed reward window. The click asks the controller, Spin
 * draws the slot and sends the wheel to it, OnWheelStopped plays the win, Pay books and grants the
 * slot, and OnCloseRewardsWindow makes the popup ready again. _state follows this path and,
 * together with the day's count, decides whether the spin button can be pressed. The close button
 * is disabled from Spin until the reward window closes, because the payment still hangs on this
 * view.
 */
#include "economy/daily/daily_spin_view.h"

#include "economy/daily/daily_reward_icon.h"
#include "economy/daily/daily_spin_controller.h"
#include "economy/shop/show_single_reward_view.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

// DailyRewardIcon doubles otherScale, so 0.5 shows a single icon at its native size, while coins
// shrink to 0.64 of theirs.
constexpr DailyRewardIcon kSlotIcon{.coinScale = 0.64f, .otherScale = 0.5f};
constexpr float kPayDelay = 1.5f;
constexpr float kShineTime = 2;

DailySpinController& Wheel() { return DailySpinController::Instance(); }

}  // namespace

NV_REGISTER(DailySpinView)

void DailySpinView::Show(const std::string& from) {
    if (const auto view = UIManager::Instance().OpenUI<DailySpinView>("UI/DailySpin/DailySpinView")) view->_from = from;
}

void DailySpinView::AddEvent() {
    EventUtil::Subscribe(Events::OnFreeSpinChanged, this, &DailySpinView::OnFreeSpinChanged);
}

void DailySpinView::RemoveEvent() { EventUtil::Unsubscribe(Events::OnFreeSpinChanged, this); }

void DailySpinView::AddButtonListener() {
    _closeBtn->Clicked.Add(this, &DailySpinView::OnCloseButtonClicked);
    _spinBtn->Clicked.Add(this, &DailySpinView::OnSpinButtonClicked);
}

void DailySpinView::InitView() {
    ShowPage(_from, DailySpinController::kPage);
    _wheelScript.emplace(_wheelTrans);
    _spinBtnImg = _spinBtn->GetNode().Get<Image>();
    FillSlots();
    UpdateSpinCountText();
    SetSpinButtonState(SpinState::Idle);
    _skeletonAnim->Play("chuxian", false);
    _skeletonAnim->Queue("daiji", true);
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, "home", Wheel());
}

void DailySpinView::FillSlots() {
    const std::vector<CommonReward>& rewards = Wheel().Rewards();
    // There are no rewards when the table was unusable; the slots then keep the look they already
    // have.
    if (rewards.size() != _itemArr.size()) return;
    for (size_t i = 0; i < rewards.size(); ++i) {
        kSlotIcon.Show(*_itemArr[i]->GetInChildren<Image>(), rewards[i]);
        _itemArr[i]->GetInChildren<Text>()->SetText(std::to_string(rewards[i].count));
    }
}

// Midnight brings back the count along with the free spin.
void DailySpinView::OnFreeSpinChanged() {
    UpdateSpinCountText();
    // Setting the present state again only works out the button anew, so a refill at midnight
    // during a spin does not enable it early.
    SetSpinButtonState(_state);
}

void DailySpinView::UpdateSpinCountText() {
    _txtSpinCount->SetText(fmt::format("{} <color=#F55F22>{}/{}</color>", Localize("Daily spin count:"),
                                       Wheel().CurSpinCount(), Wheel().MaxSpinCount()));
}

void DailySpinView::UpdateButtonText() {
    const bool free = Wheel().FreeToSpin();
    // Both labels are kept current, though only one is active. During a free spin the gray one
    // goes on reading FREE SPIN, because the flag is cleared only when the slot is paid.
    _txtGreen->SetText(free ? Localize("FREE SPIN") : "<sprite=2>" + Localize("SPIN"));
    _txtGray->SetText(free ? Localize("FREE SPIN") : "<sprite=1>" + Localize("SPIN"));
}

void DailySpinView::SetSpinButtonState(SpinState state) {
    _state = state;
    const bool enabled = state == SpinState::Idle && !Wheel().IsMaxSpinCount();
    _spinBtn->SetInteractable(enabled);
    _spinBtnImg->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Common", enabled ? "Button_220" : "Button_Gray_220"));
    _txtGreen->GetNode().SetActive(enabled);
    _txtGray->GetNode().SetActive(!enabled);
    UpdateButtonText();
}

void DailySpinView::OnSpinButtonClicked() {
    ReportClick("spin");
    // The answer may come much later, after a video, so the callback is tied to the life of this
    // view.
    Wheel().OnSpinClicked(WhileAlive(this, [this](bool success, const std::string& reason) {
        if (success) return Spin(reason);
        UIManager::Instance().OpenUI("UI/Popup/NoAdsView");
    }));
}

void DailySpinView::OnCloseButtonClicked() {
    Close();
    ClickPage("close_page", "close", DailySpinController::kPage);
    ReportClick("close");
}

void DailySpinView::Spin(const std::string& reason) {
    const int slot = Wheel().GetRandomReward();
    SetSpinButtonState(SpinState::Spinning);
    _spinEffect->SetActive(true);
    _closeBtn->SetInteractable(false);
    _wheelScript->StartWheel(static_cast<float>(_rotateSpeed));
    ScrewAudioPlayer::PlayDailySpinSound();
    // The result is given at once, so the wheel makes a single even run before it slows: three
    // turns at 720 degrees a second take 1.5 seconds.
    _wheelScript->StopWheel(kRotateConfig.at(slot), WhileAlive(this, [=, this] { OnWheelStopped(slot, reason); }));
}

void DailySpinView::OnWheelStopped(int slot, const std::string& reason) {
    Timer::DelayAction(this, kPayDelay, [=, this] { Pay(slot, reason); });
    PlayWinAnim(slot);
    SetSpinButtonState(SpinState::Stop);
}

void DailySpinView::PlayWinAnim(int slot) {
    _skeletonAnim->Play("zhongjiang", true);
    _spinEffect->SetActive(false);
    _winEffect->SetActive(true);
    const Ref<Node> shine = Instantiate("UI/DailySpin/DailySpin_ShineWin", _itemArr.at(slot));
    shine->SetSiblingIndex(0);
    // Counted from the stop, the shine lasts 2 seconds and so outlives the payment at 1.5 by half
    // a second.
    Timer::DelayAction(shine, kShineTime, [shine] { Destroy(shine); });
    _lightsAni->Play("Win");
}

void DailySpinView::Pay(int slot, const std::string& reason) {
    _winEffect->SetActive(false);
    Wheel().WinSpinRewards(slot, reason);
    // Needed only while the reward window is up. The handler unsubscribes itself, so the next
    // payment subscribes afresh.
    EventUtil::Subscribe(Events::OnPopUpViewClosed, this, &DailySpinView::OnCloseRewardsWindow);
    // When there was no free spin to clear, booking raises no event, so the count is refreshed
    // here.
    UpdateSpinCountText();
}

void DailySpinView::OnCloseRewardsWindow(const Ref<Node>& sender) {
    // Other popups raise this event too; only the closing of the reward window ends the spin.
    if (!sender || !sender->Get<ShowSingleRewardView>()) return;
    SetSpinButtonState(SpinState::Idle);
    _closeBtn->SetInteractable(true);
    _skeletonAnim->Play("daiji", true);
    _lightsAni->Play("Idle");
    EventUtil::Unsubscribe(Events::OnPopUpViewClosed, this);
}

void DailySpinView::ReportClick(const std::string& action) const {
    BehaviorTrackerUtil::Instance().ClickActivityPage(action, _from, "home", Wheel());
}

}  // namespace nuvora
