/*
 * Plays the rising coin label and makes it available for reuse when it ends. The sequence's
 * natural end and an early stop both go through ForceStop.
 */
#include "liveops/pinata/pinata_view_egg_content_click_coin_item.h"

#include <fmt/core.h>

#include <utility>

#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"

namespace nuvora {
namespace {

constexpr float kRise = 146;

}  // namespace

NV_REGISTER(PinataView_EggContentClickCoinItem)

void PinataView_EggContentClickCoinItem::Play(int coinCount, Vec2 anchoredPosition, Action onComplete) {
    _sequence.Kill();
    _isPlaying = true;
    // A label restarted while playing takes the new completion, and the old one is not called.
    _onComplete = std::move(onComplete);
    GetNode().SetActive(true);
    GetNode().SetPosition(anchoredPosition);
    _canvasGroup->SetAlpha(1);
    _txtCoinCount->SetText(fmt::format("+{0}", coinCount));
    // The scaling and the fade add up to 0.5834 seconds, so the rise inserted at 0 ends with them.
    _sequence = Tween::Sequence(this)
                    .Append(Tween::ScaleTo(this, 1.2f, 0.1167f).From(0.5f).Ease(Ease::OutQuad))
                    .Append(Tween::ScaleTo(this, 1.f, 0.1f).Ease(Ease::InOutQuad))
                    .Append(Tween::FadeTo(_canvasGroup, 0, 0.3667f))
                    .Insert(0, Tween::MoveBy(this, {0, kRise}, 0.5833f))
                    .OnComplete(this, [this] { ForceStop(); });
}

void PinataView_EggContentClickCoinItem::ForceStop() {
    // Makes a second stop harmless, and the completion runs once.
    if (!std::exchange(_isPlaying, false)) return;
    _sequence.Kill();
    GetNode().SetActive(false);
    if (const Action done = std::exchange(_onComplete, {})) done();
}

}  // namespace nuvora
