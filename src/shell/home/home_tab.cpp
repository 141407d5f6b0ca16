/*
 * Swaps a tab's two icons by moving and scaling the outgoing one onto the place of the incoming
 * one, then switching which is active. Both directions share one sequence, so a swap that is still
 * running is completed before the next begins.
 */
#include "shell/home/home_tab.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"

namespace nuvora {
namespace {

constexpr float kGrowDelay = 1.f / 12;
constexpr float kGrowTime = 1.f / 12;
constexpr float kShrinkTime = 0.2f;
constexpr float kHideNameTime = 1.f / 30;

}  // namespace

NV_REGISTER(HomeTab)

void HomeTab::Init(HomeTabType type, bool isOn, std::function<void(HomeTabType)> valueChangedAction) {
    _activeIcon->SetActive(isOn);
    _name->SetActive(isOn);
    _negativeIcon->SetActive(!isOn);
    if (valueChangedAction) _clickBtn->Clicked.Add(this, [type, valueChangedAction] { valueChangedAction(type); });
}

void HomeTab::PlayAppearAnim() {
    Morph(_negativeIcon, _activeIcon, kGrowDelay, kGrowTime);
    // The caption waits until the icon has grown: 1/12 + 1/12 = 1/6 s after the start.
    _sequence.InsertCallback(kGrowDelay + kGrowTime, [this] { _name->SetActive(true); });
}

void HomeTab::PlayDisappearAnim() {
    Morph(_activeIcon, _negativeIcon, 0, kShrinkTime);
    _sequence.InsertCallback(kHideNameTime, [this] { _name->SetActive(false); });
}

void HomeTab::Morph(const Ref<Node>& from, const Ref<Node>& to, float delay, float duration) {
    // First, so that both icons are measured at rest.
    _sequence.Complete();
    _sequence = Tween::Sequence(this);
    _sequence.Insert(delay, Tween::ScaleTo(from, to->Scale(), duration));
    _sequence.Insert(delay, Tween::AnchorMoveTo(from, to->Position(), duration));
    // The resting position and scale are copied now, before the tween changes them, so that the
    // hidden icon is ready for the swap back.
    _sequence.OnComplete(this, [from, to, position = from->Position(), scale = from->Scale()] {
        from->SetActive(false);
        from->SetPosition(position);
        from->SetScale(scale);
        to->SetActive(true);
    });
}

}  // namespace nuvora
