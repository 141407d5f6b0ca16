/*
 * Keeps actions from any thread, sorted by due time, until the main thread runs them. `Drain`
 * first moves the due ones out under the lock and then runs them without it, so an action may post
 * another, which waits for the next `Drain`.
 */
#include "platform/main_thread.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/time.h"

namespace nuvora {
namespace {

using Action = std::function<void()>;

struct Queue {
    std::mutex mutex;
    std::multimap<double, Action> byDueTime;  // Equal times keep their order of arrival.
};

// Never destroyed: other threads may post while the program ends.
Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}

std::vector<Action> TakeDue() {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    // Includes what is due exactly now: at 5.0, an action for 5.0 is taken and one for 5.1 stays.
    const auto end = queue.byDueTime.upper_bound(Time::Real());
    std::vector<Action> due;
    for (auto it = queue.byDueTime.begin(); it != end; it = queue.byDueTime.erase(it)) {
        due.push_back(std::move(it->second));
    }
    return due;
}

// Set during static initialisation, which has to run on the main thread for `IsCurrent` to be
// right.
const std::thread::id kMainThreadId = std::this_thread::get_id();

}  // namespace

void MainThread::Post(Action action) { PostAfter(0, std::move(action)); }

void MainThread::PostAfter(double seconds, Action action) {
    if (!action) return;
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().byDueTime.emplace(Time::Real() + seconds, std::move(action));
}

void MainThread::Drain() {
    for (const Action& action : TakeDue()) {
        try {
            action();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
    }
}

void MainThread::Clear() {
    // Declared before the lock so that it is destroyed after the unlock: destroying an action may
    // run code that posts again.
    std::multimap<double, Action> dropped;
    const std::lock_guard lock(TheQueue().mutex);
    dropped.swap(TheQueue().byDueTime);
}

bool MainThread::IsCurrent() { return std::this_thread::get_id() == kMainThreadId; }

}  // namespace nuvora
