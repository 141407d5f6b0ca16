/// Taking measurements, the same way in the game and in the reference program.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace nuvora {

class Timings final {
public:
    /// Returns the milliseconds that it has added.
    template <class F>
    double Time(F work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return _ms.emplace_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// Adds a figure measured elsewhere.
    void Add(double figure) { _ms.push_back(figure); }

    /// NaN without any.
    double Percentile(double percent) {
        std::ranges::sort(_ms);
        return _ms.empty() ? NAN : _ms[static_cast<size_t>((_ms.size() - 1) * percent / 100)];
    }

private:
    std::vector<double> _ms;
};

/// The processor time that the process has taken so far, on all of its threads.
inline double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

inline double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    double kilobytes = NAN;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace nuvora
