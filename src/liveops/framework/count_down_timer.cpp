/*
 * Runs a countdown on one timer, made by the first positive CountDown and restarted by later ones.
 * Each second is passed on through OnSecond. Expiry and a start with no time left both arrive at
 * End, which stops the timer and tells the listeners.
 */
#include "liveops/framework/count_down_timer.h"

#include "foundation/core/timer.h"

namespace nuvora {

CountDownTimer::CountDownTimer(int remainTime, Action onCountdownEnd, std::function<void(int)> onSecond)
    : _time(remainTime) {
    if (onCountdownEnd) OnCountdownEnd.Add(this, std::move(onCountdownEnd));
    if (onSecond) OnSecond.Add(this, std::move(onSecond));
}

void CountDownTimer::CountDown(int time) {
    if (time <= 0) {
        const Ref<CountDownTimer> self = this;  // A listener may destroy it.
        OnSecond.Raise(0);
        if (self) End();
    } else if (_timer) {
        _timer->Restart(static_cast<float>(time));
    } else {
        _timer = Timer::DelayAction(this, static_cast<float>(time), WhileAlive(this, [this] { End(); }),
                                    {.onSecond = [this](int left) { OnSecond.Raise(left); }, .useRealTime = true});
    }
}

void CountDownTimer::Cancel() { Timer::Cancel(_timer); }

void CountDownTimer::Pause() { Timer::Pause(_timer); }

void CountDownTimer::Resume() { Timer::Resume(_timer); }

void CountDownTimer::ClearListener() {
    OnSecond.Clear();
    OnCountdownEnd.Clear();
}

float CountDownTimer::GetTimeRemaining() const { return _timer ? _timer->GetTimeRemaining() : 0; }

bool CountDownTimer::IsTimeOver() const { return _timer && _timer->IsDone(); }

void CountDownTimer::End() {
    // From here on StartCountDown ends at once, because it counts down from this value.
    _time = 0;
    Cancel();
    // Raised after the cancel, so that a countdown started by a listener is not stopped again by
    // this call.
    OnCountdownEnd.Raise();
}

}  // namespace nuvora
