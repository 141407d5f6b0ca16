/*
 * Holds actions from any thread until Drain runs them in order of arrival. The lock covers only
 * the queue itself and not a running action, so an action may post more or close the queue.
 */
#include "ads/pool/action_queue.h"

#include "platform/log.h"

namespace nuvora::Plexora::Adaptive {

void ActionQueue::Post(Action action) {
    const std::lock_guard lock(_mutex);
    if (action && !_closed) _actions.push_back(std::move(action));
}

void ActionQueue::Drain() {
    // An empty action ends the loop, which is why Post refuses them.
    while (const Action action = Take()) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void ActionQueue::Close() {
    const std::lock_guard lock(_mutex);
    _closed = true;
    _actions.clear();
}

Action ActionQueue::Take() {
    const std::lock_guard lock(_mutex);
    if (_actions.empty()) return nullptr;
    Action action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

}  // namespace nuvora::Plexora::Adaptive
