#pragma once

#include <functional>
#include <memory>

#include "base/event.h"

namespace nuvora {

class DelayTimer;

/// Counts whole seconds down in real time. It stops when it is destroyed, so callbacks given to
/// the constructor may safely use whoever holds it as a member.
class CountDownTimer final : public Object {
public:
    /// About once a second with the seconds left, rounded up, and finally with 0.
    Event<int> OnSecond;
    Event<> OnCountdownEnd;

    explicit CountDownTimer(int remainTime = 0, Action onCountdownEnd = {}, std::function<void(int)> onSecond = {});

    /// The seconds given at construction; 0 once a countdown has ended.
    int ConfigRemainTime() const { return _time; }

    void StartCountDown() { CountDown(_time); }
    /// Starts afresh. A time that is not positive ends it within this call.
    void CountDown(int time);
    void Cancel();
    void Pause();
    void Resume();
    void ClearListener();

    float GetTimeRemaining() const;
    /// Ended or cancelled; false before the first start.
    bool IsTimeOver() const;

private:
    void End();

    int _time;
    std::shared_ptr<DelayTimer> _timer;
};

}  // namespace nuvora
