/*
 * Flies one coin to its target in a tween sequence: a wait, a short move by a fixed offset, then
 * the flight with a rescale alongside. The wait grows with the coin's id, so coins started
 * together leave one after another.
 */
#include "shell/home/big_coin.h"

#include "engine/scene/register.h"
#include "engine/tween/tween.h"
#include "foundation/core/event_util.h"

namespace nuvora {
namespace {

constexpr float kStagger = 1.f / 30;
constexpr Vec2 kWindUp{28, -65};
constexpr float kWindUpTime = 0.25f;
constexpr float kFlightTime = 1.f / 3;
/// The coin is drawn in world units inside a canvas, where 100 is its natural size.
constexpr float kArrivalScale = 78;

}  // namespace

NV_REGISTER(BigCoin)

void BigCoin::PlayFlyAnim(Vec2 endPos, Action onComplete) {
    // Coin 3 waits 3/30 = 0.1 s and arrives about 0.1 + 0.25 + 0.33 = 0.68 s after the call.
    Tween::Sequence(this)
        .AppendInterval(kStagger * static_cast<float>(_id))
        .Append(Tween::MoveBy(this, kWindUp, kWindUpTime).Ease(Ease::InOutSine))
        .Append(Tween::MoveTo(this, endPos, kFlightTime).Ease(Ease::InOutSine))
        .Join(Tween::ScaleTo(this, kArrivalScale, kFlightTime).Ease(Ease::InOutSine))
        .OnComplete(this, [onComplete, isFirst = _id == 0] {
            if (onComplete) onComplete();
            if (isFirst) EventUtil::Trigger(Events::PlayCoinChangedAnim);
        });
}

}  // namespace nuvora
