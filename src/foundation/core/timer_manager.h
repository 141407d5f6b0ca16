/// Advances every timer once a frame, in the order in which they were started.
#pragma once

#include <vector>

#include "foundation/core/component_singleton.h"
#include "foundation/core/timer.h"

namespace nuvora {

class TimerManager final : public ComponentSingleton<TimerManager> {
public:
    void Register(TimerPtr timer);

    /// These three leave the persistent timers alone.
    void CancelAllTimers() { ForEachOrdinary(&Timer::Cancel); }
    void PauseAllTimers() { ForEachOrdinary(&Timer::Pause); }
    void ResumeAllTimers() { ForEachOrdinary(&Timer::Resume); }

private:
    using List = std::vector<TimerPtr>;

    void OnUpdate() override;
    static void UpdateTimers(List& timers, bool callOnSecond);
    void ForEachOrdinary(void (Timer::*operation)());

    List _timers;
    List _persistenceTimers;
    /// The real time of the last frame in which delays reported their seconds.
    double _realtimeSinceStartup = 0;

    NV_COMPONENT(TimerManager, Component)
};

}  // namespace nuvora
