/*
 * Turns the wheel in even runs until a result is there, then plays one slowing turn onto an angle
 * within its range and calls back. StopWheel only stores the result; StartWheel looks for it when
 * a run ends.
 */
#include "economy/daily/wheel_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr float kTurn = 360;
// Whole turns bring the wheel back to the angle it started from, so the runs join without a jump.
constexpr float kRun = 3 * kTurn;
/// How much longer the last stretch takes than it would at full speed.
constexpr float kSlowDown = 3.5f;

float WithinOneTurn(float degrees) { return degrees - kTurn * std::floor(degrees / kTurn); }

}  // namespace

void WheelObject::StartWheel(float speed, bool update) {
    _tweener = Tween::RotateBy(_wheelTrans, Dir * kRun, kRun / speed).Ease(Ease::Linear).RealTime(update);
    _tweener.OnComplete(this, [=, this] {
        _tweener.Kill();
        _result ? EaseOut(speed, update) : StartWheel(speed, update);
    });
}

void WheelObject::StopWheel(const WheelResult& result, Action callback) {
    _result = result;
    _callback = std::move(callback);
}

void WheelObject::EaseOut(float speed, bool update) {
    const int target = Random::Range(static_cast<int>(_result->min), static_cast<int>(_result->max));
    const float gap = std::fmod(target - WithinOneTurn(_wheelTrans->Rotation()), kTurn);
    // The turn keeps to the direction of Dir and makes at least one full round. Clockwise from
    // rotation 0 to target 40 it is 40 - 360 - 360 = -680, which rests at 40.
    const float turn = (Dir == -1 ? gap - kTurn : gap) + std::max(_result->overLoop, 1) * kTurn * Dir;
    // OutQuart sets off at four times its mean speed, here 4 / 3.5 or about 1.14 times the even
    // pace, so the handover hardly shows.
    _tweener = Tween::RotateBy(_wheelTrans, turn, std::abs(turn / speed * kSlowDown))
                   .Ease(Ease::OutQuart)
                   .RealTime(update)
                   .OnComplete(this, [this] { OnStopped(); });
}

void WheelObject::OnStopped() {
    _result.reset();
    // Result and callback are both cleared before the call, so the callback may start the next
    // spin.
    if (const Action callback = std::exchange(_callback, {})) callback();
}

}  // namespace nuvora
