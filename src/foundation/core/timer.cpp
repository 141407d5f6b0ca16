/*
 * Runs callbacks after a delay, after a number of frames, or at intervals. The factories go
 * through `Launch`, which starts the timer with `Restart` and so registers it with the
 * `TimerManager`; `Advance` then moves it on and lets `UpdateTimer` of its kind decide whether to
 * fire. Elapsed time is not summed up but derived from the start time and the clock, unless a
 * cancel, a pause or the loss of the owner has frozen it. Callbacks pass through `SafeCall`.
 */
#include "foundation/core/timer.h"

#include "base/math.h"
#include "foundation/core/timer_manager.h"
#include "platform/log.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// Durations are floats and the clocks doubles; without this, rounding would decide which frame a timer fires in.
constexpr double kTolerance = 1e-5;

}  // namespace

template <class Kind>
std::shared_ptr<Kind> Timer::Launch(std::shared_ptr<Kind> timer, bool isPersistence) {
    Timer& base = *timer;
    // Null tells the caller that there is nothing left to run or cancel: the timer had no work, or
    // has already done it.
    if (base.SettlesAtOnce()) return nullptr;
    // Set before `Restart`, which hands the timer to the manager.
    base._isPersistence = isPersistence;
    base.Restart();
    return timer;
}

std::shared_ptr<DelayTimer> Timer::DelayAction(Ref<Object> owner, float duration, Action onComplete,
                                               TimerOptions options) {
    return Launch(std::make_shared<DelayTimer>(owner, duration, std::move(onComplete), std::move(options)), false);
}

std::shared_ptr<DelayFrameTimer> Timer::DelayFrameAction(Ref<Object> owner, int frame, Action onComplete,
                                                         TimerOptions options) {
    return Launch(std::make_shared<DelayFrameTimer>(owner, frame, std::move(onComplete), std::move(options)), false);
}

std::shared_ptr<LoopTimer> Timer::LoopAction(Ref<Object> owner, float interval, Action onComplete,
                                             TimerOptions options) {
    // Without a loop count the timer repeats until it is cancelled or its owner is gone.
    return Launch(std::make_shared<LoopTimer>(owner, interval, std::nullopt, std::move(onComplete), std::move(options)),
                  false);
}

std::shared_ptr<LoopTimer> Timer::LoopAction(Ref<Object> owner, float interval, int loopCount, Action onComplete,
                                             TimerOptions options) {
    return Launch(std::make_shared<LoopTimer>(owner, interval, loopCount, std::move(onComplete), std::move(options)),
                  false);
}

std::shared_ptr<DelayTimer> Timer::PersistenceDelayAction(Ref<Object> owner, float duration, Action onComplete,
                                                          TimerOptions options) {
    return Launch(std::make_shared<DelayTimer>(owner, duration, std::move(onComplete), std::move(options)), true);
}

std::shared_ptr<DelayFrameTimer> Timer::PersistenceDelayFrameAction(Ref<Object> owner, int frame, Action onComplete,
                                                                    TimerOptions options) {
    return Launch(std::make_shared<DelayFrameTimer>(owner, frame, std::move(onComplete), std::move(options)), true);
}

std::shared_ptr<LoopTimer> Timer::PersistenceLoopAction(Ref<Object> owner, float interval, Action onComplete,
                                                        TimerOptions options) {
    return Launch(std::make_shared<LoopTimer>(owner, interval, std::nullopt, std::move(onComplete), std::move(options)),
                  true);
}

std::shared_ptr<LoopTimer> Timer::PersistenceLoopAction(Ref<Object> owner, float interval, int loopCount,
                                                        Action onComplete, TimerOptions options) {
    return Launch(std::make_shared<LoopTimer>(owner, interval, loopCount, std::move(onComplete), std::move(options)),
                  true);
}

void Timer::CancelAllRegisteredTimers() { TimerManager::Instance().CancelAllTimers(); }
void Timer::PauseAllRegisteredTimers() { TimerManager::Instance().PauseAllTimers(); }
void Timer::ResumeAllRegisteredTimers() { TimerManager::Instance().ResumeAllTimers(); }

// This and the next three accept null, which the factories return for a timer that settled at
// once.
void Timer::Restart(const TimerPtr& timer) {
    if (timer) timer->Restart();
}

void Timer::Cancel(const TimerPtr& timer) {
    if (timer) timer->Cancel();
}

void Timer::Pause(const TimerPtr& timer) {
    if (timer) timer->Pause();
}

void Timer::Resume(const TimerPtr& timer) {
    if (timer) timer->Resume();
}

Timer::Timer(Ref<Object> owner, float duration, Action onComplete, TimerOptions options)
    : _duration(duration),
      _onComplete(std::move(onComplete)),
      _options(std::move(options)),
      _autoDestroyOwner(std::move(owner)) {}

Timer::~Timer() = default;

// Also revives a timer that has completed or was cancelled, but not one whose owner is gone.
void Timer::Restart() {
    if (IsOwnerDestroyed()) return;
    _isCompleted = false;
    _timeElapsedBeforeCancel.reset();
    _timeElapsedBeforePause.reset();
    // Both are reset together: a stale `_lastUpdateTime` would make the first paused `Advance`
    // shift the start by the time since the previous run.
    _startTime = _lastUpdateTime = GetWorldTime();
    const TimerPtr self = shared_from_this();  // the first tick may drop the caller's pointer
    OnRestart();
    Register();
}

void Timer::Cancel() {
    if (IsDone()) return;
    // Read before the pause is cleared, so a timer paused at 2 s and cancelled at 5 s still
    // reports 2 s.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

void Timer::Pause() {
    // A second pause changes nothing, so the elapsed time stays that of the first.
    if (!IsPaused() && !IsDone()) _timeElapsedBeforePause = GetTimeElapsed();
}

// The start time needs no correction here, because `Advance` has moved it along during the pause.
void Timer::Resume() {
    if (!IsDone()) _timeElapsedBeforePause.reset();
}

bool Timer::IsOwnerDestroyed() const {
    if (!_autoDestroyOwner.Expired()) return false;
    // Recorded when the loss is first noticed, even from a const query; later calls keep that
    // value.
    if (!_timeElapsedBeforeAutoDestroy) _timeElapsedBeforeAutoDestroy = GetTimeElapsed();
    return true;
}

// A completed timer reports its full duration. Otherwise the first frozen value wins, and the
// clock counts only when there is none.
float Timer::GetTimeElapsed() const {
    if (_isCompleted) return _duration;
    for (const auto& frozen : {_timeElapsedBeforeCancel, _timeElapsedBeforePause, _timeElapsedBeforeAutoDestroy}) {
        if (frozen) return *frozen;
    }
    return static_cast<float>(GetWorldTime() - _startTime);
}

double Timer::GetWorldTime() const { return _options.useRealTime ? Time::Real() : Time::Now(); }

// With a fire time of 1.0, a clock at 0.999995 is already due.
bool Timer::IsDue() const { return GetWorldTime() + kTolerance >= GetFireTime(); }

// Takes the callback by value: it may restart its own timer with new callbacks, and the copy keeps
// the running one alive while the member is replaced. A `std::exception` is logged here and does
// not reach the caller.
void Timer::SafeCall(Action callback) const {
    if (!callback || IsOwnerDestroyed()) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Timer::ReportSeconds(int seconds) const {
    if (_options.onSecond) SafeCall(std::bind(_options.onSecond, seconds));
}

// A timer with nothing to call is not started. With a duration of zero or less, the completion
// runs inside the factory call, before that returns.
bool Timer::SettlesAtOnce() {
    if (!_onComplete && !_options.onUpdate) return true;
    if (_duration > 0) return false;
    SafeCall(_onComplete);
    return true;
}

void Timer::Advance(bool callOnSecond) {
    if (IsDone()) return;
    const double now = GetWorldTime();
    // The start slides along with the clock while paused. If a timer started at 0 is paused in its
    // update at 2 s, three more seconds of updates move its start to 3, so at 5 s it still has 2 s
    // behind it.
    if (IsPaused()) _startTime += now - _lastUpdateTime;
    _lastUpdateTime = now;
    if (IsPaused()) return;
    if (_options.onUpdate) SafeCall(std::bind(_options.onUpdate, GetTimeElapsed()));
    UpdateTimer(callOnSecond);
}

void Timer::Register() {
    // The flag keeps a timer that is restarted while still registered, for instance from its own
    // callback, from being added twice.
    if (!std::exchange(_isInManager, true)) TimerManager::Instance().Register(shared_from_this());
}

DelayTimer::DelayTimer(Ref<Object> owner, float duration, Action onComplete, TimerOptions options)
    : Timer(std::move(owner), duration, std::move(onComplete), std::move(options)) {}

void DelayTimer::Restart(float newDuration) { Restart(newDuration, UsesRealTime()); }
void DelayTimer::Restart(bool newUseRealTime) { Restart(_duration, newUseRealTime); }

// The clock is chosen before `Restart` reads it for the start time. `SettlesAtOnce` is not asked
// here, so a duration of zero completes in the next update and not within this call.
void DelayTimer::Restart(float newDuration, bool newUseRealTime) {
    _duration = newDuration;
    _options.useRealTime = newUseRealTime;
    Restart();
}

// Replaces `onComplete` and `onUpdate`; `onSecond` stays as it was.
void DelayTimer::Restart(float newDuration, Action newOnComplete, std::function<void(float)> newOnUpdate,
                         bool newUseRealTime) {
    _onComplete = std::move(newOnComplete);
    _options.onUpdate = std::move(newOnUpdate);
    Restart(newDuration, newUseRealTime);
}

void DelayTimer::UpdateTimer(bool callOnSecond) {
    // Rounded up, so 2.4 s left is reported as 3.
    if (callOnSecond) ReportSeconds(CeilToInt(GetTimeRemaining()));
    if (!IsDue()) return;
    ReportSeconds(0);
    // Set before the callback, which may restart the timer; set afterwards, it would mark the new
    // run as completed.
    _isCompleted = true;
    SafeCall(_onComplete);
}

// The frame count is kept as a float, which is exact up to 16777216.
DelayFrameTimer::DelayFrameTimer(Ref<Object> owner, int frame, Action onComplete, TimerOptions options)
    : Timer(std::move(owner), static_cast<float>(frame), std::move(onComplete), std::move(options)) {}

void DelayFrameTimer::Restart(int newFrame) {
    _duration = static_cast<float>(newFrame);
    Restart();
}

void DelayFrameTimer::Restart(int newFrame, Action newOnComplete, std::function<void(float)> newOnUpdate) {
    _onComplete = std::move(newOnComplete);
    _options.onUpdate = std::move(newOnUpdate);
    Restart(newFrame);
}

// Frames take the place of seconds here, so `useRealTime` has no effect and the elapsed time given
// to `onUpdate` is in frames.
double DelayFrameTimer::GetWorldTime() const { return Time::Frame(); }

void DelayFrameTimer::UpdateTimer(bool) {
    if (!IsDue()) return;
    _isCompleted = true;
    SafeCall(_onComplete);
}

LoopTimer::LoopTimer(Ref<Object> owner, float interval, std::optional<int> loopCount, Action onComplete,
                     TimerOptions options)
    : Timer(std::move(owner), interval, std::move(onComplete), std::move(options)), _loopCount(loopCount) {}

void LoopTimer::Restart(float newInterval, Action newOnComplete, TimerOptions newOptions) {
    Restart(newInterval, std::nullopt, std::move(newOnComplete), std::move(newOptions));
}

// Unlike the restarts of `DelayTimer`, this replaces the options as a whole, so those left out
// return to their defaults.
void LoopTimer::Restart(float newInterval, std::optional<int> newLoopCount, Action newOnComplete,
                        TimerOptions newOptions) {
    _duration = newInterval;
    _loopCount = newLoopCount;
    _onComplete = std::move(newOnComplete);
    _options = std::move(newOptions);
    Restart();
}

bool LoopTimer::SettlesAtOnce() {
    // A counted loop with just `onFinished` is still worth running, since its end will be
    // reported.
    if (!_onComplete && !_options.onUpdate && !(_loopCount && _options.onFinished)) return true;
    // A count of zero or less finishes at once, without a call of `onComplete`. The interval is
    // not looked at.
    if (!_loopCount || *_loopCount > 0) return false;
    SafeCall(_options.onFinished);
    return true;
}

void LoopTimer::UpdateTimer(bool) {
    if (!IsDue()) return;
    // Moved before `Tick`, whose callback may restart the timer and set a new start. With an
    // interval of 1 s, a tick at 1.25 s leaves the next due at 2 s. One update gives at most one
    // tick, so after a long gap the missed ones follow one per update.
    _startTime = GetFireTime();  // so the next interval is shorter by this tick's lateness
    Tick();
}

void LoopTimer::OnRestart() {
    _ticks = 0;
    // This tick counts towards the loop count: a count of 3 gives one tick now and two after
    // intervals.
    if (_options.executeOnStart) Tick();
}

void LoopTimer::Tick() {
    if (_loopCount) ++_ticks;
    SafeCall(_onComplete);
    // Checked after the callback, so a restart from within it, which sets `_ticks` back to zero,
    // lets the loop go on.
    if (!_loopCount || _ticks < *_loopCount) return;
    // Set before `onFinished`, so that it too can restart the timer.
    _isCompleted = true;
    SafeCall(_options.onFinished);
}

}  // namespace nuvora
