/*
 * Runs the tapping of the egg: it counts taps, plays their effects and decides when the egg
 * bursts. StartClickPhase resets the state and starts the timer, OnEggClicked adds to the count,
 * and both the timer and the taps end in TryFinishClickPhase. After the burst the callback given
 * to Initialize takes over. The tap count outlives Dispose, because the reward is worked out from
 * it afterwards. The egg's animations share one completion timer, so a new state drops the
 * follow-up of the one before.
 */
#include "liveops/pinata/pinata_view_egg_content.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/pinata/pinata_sprites.h"
#include "liveops/pinata/pinata_view_egg_content_click_coin_item.h"
#include "liveops/pinata/pinata_view_egg_content_egg_item.h"
#include "platform/time.h"

namespace nuvora {
namespace {

constexpr float ClickRewardDuration = 15;
constexpr int MinExtraRewardClickCount = 15;
constexpr int MaxExtraRewardClickCount = 25;
// Frames at 60 a second, so 33 / 60 gives 0.55 seconds. As a float it keeps the division from
// being cut to 0.
constexpr float BurstCompleteDelayFrames = 33;
constexpr double RapidEggClickInterval = 0.35;
constexpr float ClickEffectShowDelay = 0.05f;
constexpr float RapidClickEffectShowDelay = 0.03f;
constexpr float ClickEffectPlayDuration = 1.2f;

namespace EggAnimState {
constexpr std::string_view Appear = "Pinata_egg01";
constexpr std::string_view Idle = "Pinata_egg02";
constexpr std::string_view ClickOnce = "Pinata_egg03";
constexpr std::string_view ClickRapid = "Pinata_egg04";
constexpr std::string_view Burst = "Pinata_egg05";
}  // namespace EggAnimState

TimerPtr After(const Ref<Object>& owner, float seconds, Action action) {
    return Timer::DelayAction(owner, seconds, std::move(action), {.useRealTime = true});
}

}  // namespace

NV_REGISTER(PinataView_EggContent)

void PinataView_EggContent::Initialize(std::shared_ptr<PinataActivity> activity, Action onClickPhaseFinished) {
    _activity = std::move(activity);
    _onClickPhaseFinished = std::move(onClickPhaseFinished);
    Dispose();
    ShowEgg();
}

// Tasks count from 1 and may outnumber the eggs: with three eggs, task 2 gives index 1 and task 5
// stays at index 2, the last egg.
size_t PinataView_EggContent::EggIndex() const {
    return std::clamp(_activity->CurrentTaskIndex(), 1, kPinataEggCount) - 1;
}

void PinataView_EggContent::ShowEgg() {
    for (size_t egg = 0; egg < _eggItems.size(); ++egg) {
        _eggItems[egg]->SetVisible(egg == EggIndex());
        _eggItems[egg]->ResetCrackVisual();
        _dankeEffects.at(egg)->SetActive(egg == EggIndex());
    }
    _starEffect1->SetActive(EggIndex() == 0);
    _starEffect2->SetActive(EggIndex() > 0);
}

void PinataView_EggContent::StartClickPhase() {
    // This has to come before the flags are set, since Dispose ends the click phase.
    Dispose();
    _extraClickCount = 0;
    _isClickPhase = true;
    _isClickTimerOver = false;
    ShowEgg();
    RefreshRewardText();
    // A tap during the appearance replaces this completion, so the hint does not come up for a
    // player who is already tapping.
    PlayEggAnim(EggAnimState::Appear, [this] {
        PlayEggAnim(EggAnimState::Idle);
        ShowTapTip();
    });
    _clickRewardTimer = After(this, ClickRewardDuration, [this] {
        _isClickTimerOver = true;
        TryFinishClickPhase();
    });
}

// Taps before the egg is ready or after it has burst are ignored through _isClickPhase, so the
// count stays as it was at the burst.
void PinataView_EggContent::OnEggClicked() {
    if (!_isClickPhase) return;
    HideTapTips();
    const double interval = Time::Real() - std::exchange(_lastEggClickUnscaledTime, Time::Real());
    // The count is still that of the earlier taps here, so the first tap is not rapid, whatever
    // time was stored last. After that, a gap of 0.3 seconds is rapid and one of 0.5 is not.
    const bool isRapid =
        _extraClickCount > 0 && static_cast<float>(interval) <= static_cast<float>(RapidEggClickInterval);
    ++_extraClickCount;

    ScrewAudioPlayer::PlayPinataEggClickSound();
    _eggItems.at(EggIndex())->OnExtraClick(_extraClickCount);
    RefreshRewardText();
    PopClickCoins();
    LaunchClickEffect(isRapid ? RapidClickEffectShowDelay : ClickEffectShowDelay);
    PlayEggAnim(isRapid ? EggAnimState::ClickRapid : EggAnimState::ClickOnce,
                [this] { PlayEggAnim(EggAnimState::Idle); });
    // Checked after the tap's own animation has started, so that at the last tap the burst
    // replaces it.
    TryFinishClickPhase();
}

void PinataView_EggContent::TryFinishClickPhase() {
    // Before the time is up 25 taps are needed, afterwards 15. With 18 taps the egg bursts when
    // the timer ends; with 10 it waits for the 15th tap.
    if (_extraClickCount < (_isClickTimerOver ? MinExtraRewardClickCount : MaxExtraRewardClickCount)) return;
    // Stops the timer and closes the phase, so that the burst cannot be started a second time. It
    // also cuts short the coins and effects still in the air.
    Dispose();
    PlayEggAnim(EggAnimState::Burst);
    ScrewAudioPlayer::PlayPinataEggToCoinPileSound();
    // Set after PlayEggAnim, which cancels this same timer.
    _eggAnimCompleteTimer = After(this, BurstCompleteDelayFrames / 60, _onClickPhaseFinished);
}

void PinataView_EggContent::PlayEggAnim(std::string_view state, Action onComplete) {
    Timer::Cancel(_eggAnimCompleteTimer);
    _eggAnimator->Play(state, 0);
    if (onComplete) _eggAnimCompleteTimer = After(this, _eggAnimator->Length(state), std::move(onComplete));
}

void PinataView_EggContent::ShowTapTip() {
    const Ref<Node> tip = _tapTips.at(EggIndex());
    tip->SetActive(true);
    // The hint pops from half size to full, then pulses between full and three quarters until
    // HideTapTips kills the tween.
    _tapTipAnim = Tween::ScaleTo(tip, 1.f, 0.1667f).From(0.5f).Ease(Ease::OutQuad).OnComplete(this, [this, tip] {
        _tapTipAnim = Tween::Sequence(tip)
                          .Append(Tween::ScaleTo(tip, 0.75f, 0.25f).Ease(Ease::InOutSine))
                          .Append(Tween::ScaleTo(tip, 1.f, 0.2667f).Ease(Ease::InOutSine))
                          .Loops(Tween::kForever);
    });
}

void PinataView_EggContent::HideTapTips() {
    _tapTipAnim.Kill();
    for (const Ref<Node>& tip : _tapTips) {
        tip->SetActive(false);
        tip->SetScale(1);
    }
}

void PinataView_EggContent::PopClickCoins() {
    const int coins = _activity->CurrentClickExtraRewardCount();
    if (coins <= 0) return;
    // Coin labels are reused once they have finished. A new one is made when the others are still
    // rising, so the list grows to the largest number seen at once.
    auto idle = std::ranges::find_if(_clickCoinItems, [](const auto& item) { return !item->IsPlaying(); });
    if (idle == _clickCoinItems.end()) {
        idle = _clickCoinItems.insert(idle,
                                      Instantiate<PinataView_EggContentClickCoinItem>(_clickCoinTemplate, &GetNode()));
    }
    (*idle)->Play(coins, (*idle)->TemplatePosition());
}

void PinataView_EggContent::LaunchClickEffect(float delay) {
    const Ref<Node> burst = Node::Create("Burst", _clickEffectPool);
    // The effects are copied and the timers belong to the burst's node, so nothing here reaches
    // back to this component. Removing the node ends its pending steps.
    After(burst, delay, [burst, effects = _clickEffectTemplates] {
        for (const Asset<Template>& effect : effects) Instantiate(effect, burst);
        After(burst, ClickEffectPlayDuration, [burst] { Destroy(burst); });
    });
}

void PinataView_EggContent::SetVisible(bool visible) {
    if (!visible) Dispose();
    GetNode().SetActive(visible);
    _eggBgLightEffect->SetActive(visible);
}

void PinataView_EggContent::RefreshRewardText() {
    _tmpRewardCount->SetText(std::to_string(_activity->GetCurrentRewardCount(_extraClickCount)));
}

void PinataView_EggContent::Dispose() {
    _isClickPhase = false;
    Timer::Cancel(_clickRewardTimer);
    Timer::Cancel(_eggAnimCompleteTimer);
    HideTapTips();
    for (const auto& item : _clickCoinItems) item->ForceStop();
    DestroyChildren(*_clickEffectPool);
}

}  // namespace nuvora
