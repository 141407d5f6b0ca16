#pragma once

#include <functional>

namespace nuvora {

/// Carries work from any thread to the one that runs the frames.
class MainThread final {
public:
    /// Queues an action for the next `Drain`, also when called on the main thread.
    static void Post(std::function<void()> action);
    /// Queues an action for the first `Drain` after so many real seconds.
    static void PostAfter(double seconds, std::function<void()> action);
    /// Runs what was queued before the call, in order; an exception is logged and the rest go on.
    /// Called once a frame.
    static void Drain();
    /// Drops whatever is queued.
    static void Clear();

    static bool IsCurrent();
};

}  // namespace nuvora
