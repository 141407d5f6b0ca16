/*
 * Adds up the finished stretches of play and the one still running, so the total can be read at
 * any moment.
 */
#include "board/flow/active_play_clock.h"

#include "base/math.h"
#include "platform/time.h"

namespace nuvora {

void ActivePlayClock::SetActive(bool active) {
    if (active == _levelActiveTimeSegmentStart.has_value()) return;
    // Must come before the start is replaced, or the running stretch would be lost.
    _levelActiveTime = Total();
    _levelActiveTimeSegmentStart = active ? std::optional(Time::Real()) : std::nullopt;
}

int ActivePlayClock::Seconds() const { return RoundToInt(Total()); }

double ActivePlayClock::Total() const {
    return _levelActiveTime + (_levelActiveTimeSegmentStart ? Time::Real() - *_levelActiveTimeSegmentStart : 0);
}

}  // namespace nuvora
