/// A stopwatch on real time, for the seconds in which a level is actually being played.
#pragma once

#include <optional>

namespace nuvora {

class ActivePlayClock final {
public:
    void SetActive(bool active);
    /// Rounded, halves to even.
    int Seconds() const;

private:
    double Total() const;

    double _levelActiveTime = 0;
    std::optional<double> _levelActiveTimeSegmentStart;
};

}  // namespace nuvora
