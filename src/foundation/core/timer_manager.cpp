/*
 * Each frame advances the ordinary timers, then the persistent ones, and drops those that are
 * done. Both lists share one signal, raised when a real second has passed. A finished timer's slot
 * is nulled during the pass and erased after it.
 */
#include "foundation/core/timer_manager.h"

#include "engine/scene/register.h"
#include "platform/time.h"

namespace nuvora {

NV_REGISTER(TimerManager)

void TimerManager::Register(TimerPtr timer) {
    (timer->IsPersistence() ? _persistenceTimers : _timers).push_back(std::move(timer));
}

void TimerManager::OnUpdate() {
    const double now = Time::Real();
    const bool callOnSecond = now - _realtimeSinceStartup >= 1;
    if (callOnSecond) _realtimeSinceStartup = now;
    UpdateTimers(_timers, callOnSecond);
    UpdateTimers(_persistenceTimers, callOnSecond);
}

void TimerManager::UpdateTimers(List& timers, bool callOnSecond) {
    // Callbacks may append to the list; those timers wait for the next pass.
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        // Refers to the timer, not its slot, since a callback that starts another may reallocate
        // the vector.
        Timer& timer = *timers[i];
        timer.Advance(callOnSecond);
        if (!timer.IsDone()) continue;
        timer._isInManager = false;
        timers[i] = nullptr;
    }
    std::erase(timers, nullptr);
}

void TimerManager::ForEachOrdinary(void (Timer::*operation)()) {
    for (const TimerPtr& timer : _timers) {
        // A callback may get here mid-pass, while finished timers leave null slots.
        if (timer) (*timer.*operation)();
    }
}

}  // namespace nuvora
