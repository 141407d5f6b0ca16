/// Delayed and repeated work. Every timer names its owner and ends silently with it; a null owner means that the
/// callbacks hold nothing that can go away.
///
///     _timer = Timer::DelayAction(this, 0.5f, [this] { Hide(); }, {.useRealTime = true});
///     Timer::Cancel(_timer);
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/ref.h"

namespace nuvora {

class DelayFrameTimer;
class DelayTimer;
class LoopTimer;
class Timer;

/// Keep one only to control or query the timer: it runs whether or not anyone holds it.
using TimerPtr = std::shared_ptr<Timer>;

struct TimerOptions {
    /// Delays only: the whole seconds left, once a real second and at the end.
    std::function<void(int)> onSecond = {};
    /// The elapsed time, every frame.
    std::function<void(float)> onUpdate = {};
    /// Counted loops only: after the last tick.
    Action onFinished = {};
    bool useRealTime = false;
    /// Loops only: also tick at the start and at every restart.
    bool executeOnStart = false;
};

class Timer : public std::enable_shared_from_this<Timer> {
public:
    /// These give no timer when there is nothing to call, or when the length or count is not positive; in that case
    /// the work is done at once.
    static std::shared_ptr<DelayTimer> DelayAction(Ref<Object> owner, float duration, Action onComplete,
                                                   TimerOptions options = {});
    static std::shared_ptr<DelayFrameTimer> DelayFrameAction(Ref<Object> owner, int frame, Action onComplete,
                                                             TimerOptions options = {});
    static std::shared_ptr<LoopTimer> LoopAction(Ref<Object> owner, float interval, Action onComplete,
                                                 TimerOptions options = {});
    static std::shared_ptr<LoopTimer> LoopAction(Ref<Object> owner, float interval, int loopCount, Action onComplete,
                                                 TimerOptions options = {});

    /// The same, out of reach of the three operations on all timers.
    static std::shared_ptr<DelayTimer> PersistenceDelayAction(Ref<Object> owner, float duration, Action onComplete,
                                                              TimerOptions options = {});
    static std::shared_ptr<DelayFrameTimer> PersistenceDelayFrameAction(Ref<Object> owner, int frame, Action onComplete,
                                                                        TimerOptions options = {});
    static std::shared_ptr<LoopTimer> PersistenceLoopAction(Ref<Object> owner, float interval, Action onComplete,
                                                            TimerOptions options = {});
    static std::shared_ptr<LoopTimer> PersistenceLoopAction(Ref<Object> owner, float interval, int loopCount,
                                                            Action onComplete, TimerOptions options = {});

    static void CancelAllRegisteredTimers();
    static void PauseAllRegisteredTimers();
    static void ResumeAllRegisteredTimers();

    /// These accept an empty pointer.
    static void Restart(const TimerPtr& timer);
    static void Cancel(const TimerPtr& timer);
    static void Pause(const TimerPtr& timer);
    static void Resume(const TimerPtr& timer);

    virtual ~Timer();

    void Restart();
    void Cancel();
    void Pause();
    void Resume();

    /// Seconds, or frames for a frame timer.
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    bool UsesRealTime() const { return _options.useRealTime; }
    bool IsPersistence() const { return _isPersistence; }

    bool IsCompleted() const { return _isCompleted; }
    bool IsPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool IsCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool IsOwnerDestroyed() const;
    bool IsDone() const { return _isCompleted || IsCancelled() || IsOwnerDestroyed(); }

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return _duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return GetTimeElapsed() / _duration; }
    float GetRatioRemaining() const { return GetTimeRemaining() / _duration; }
    double GetFireTime() const { return _startTime + _duration; }

protected:
    Timer(Ref<Object> owner, float duration, Action onComplete, TimerOptions options);

    virtual double GetWorldTime() const;
    /// Called once a frame while the timer is neither paused nor done.
    virtual void UpdateTimer(bool callOnSecond) = 0;
    /// Called at the start and at every restart.
    virtual void OnRestart() {}

    bool IsDue() const;
    /// Logs what the callback throws. Takes a copy, since a callback may restart its timer with another.
    void SafeCall(Action callback) const;
    void ReportSeconds(int seconds) const;

    float _duration;
    bool _isCompleted = false;
    double _startTime = 0;
    Action _onComplete;
    TimerOptions _options;

private:
    friend class TimerManager;

    template <class Kind>
    static std::shared_ptr<Kind> Launch(std::shared_ptr<Kind> timer, bool isPersistence);

    /// Whether the timer is so short, or has so little to call, that it is settled without running.
    virtual bool SettlesAtOnce();
    void Advance(bool callOnSecond);
    void Register();

    Ref<Object> _autoDestroyOwner;
    bool _isPersistence = false;
    bool _isInManager = false;
    double _lastUpdateTime = 0;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    mutable std::optional<float> _timeElapsedBeforeAutoDestroy;
};

/// Fires once, after some seconds.
class DelayTimer final : public Timer {
public:
    DelayTimer(Ref<Object> owner, float duration, Action onComplete, TimerOptions options);

    using Timer::Restart;
    void Restart(float newDuration);
    void Restart(bool newUseRealTime);
    void Restart(float newDuration, bool newUseRealTime);
    void Restart(float newDuration, Action newOnComplete, std::function<void(float)> newOnUpdate, bool newUseRealTime);

private:
    void UpdateTimer(bool callOnSecond) override;
};

/// Fires once, after some frames.
class DelayFrameTimer final : public Timer {
public:
    DelayFrameTimer(Ref<Object> owner, int frame, Action onComplete, TimerOptions options);

    using Timer::Restart;
    void Restart(int newFrame);
    void Restart(int newFrame, Action newOnComplete, std::function<void(float)> newOnUpdate);

private:
    double GetWorldTime() const override;
    void UpdateTimer(bool callOnSecond) override;
};

/// Ticks at an interval, for ever or so many times. After a hitch it catches up by one tick a frame.
class LoopTimer final : public Timer {
public:
    LoopTimer(Ref<Object> owner, float interval, std::optional<int> loopCount, Action onComplete, TimerOptions options);

    using Timer::Restart;
    /// As an endless loop.
    void Restart(float newInterval, Action newOnComplete, TimerOptions newOptions = {});
    void Restart(float newInterval, std::optional<int> newLoopCount, Action newOnComplete,
                 TimerOptions newOptions = {});

private:
    bool SettlesAtOnce() override;
    void UpdateTimer(bool callOnSecond) override;
    void OnRestart() override;
    void Tick();

    std::optional<int> _loopCount;
    int _ticks = 0;
};

}  // namespace nuvora
