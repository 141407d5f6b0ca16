/// The runtime driver's queue. It is an object of its own so that a background thread can hold on to it, which it
/// could not do with a scene component.
#pragma once

#include <deque>
#include <mutex>

#include "base/ref.h"

namespace nuvora::Plexora::Adaptive {

class ActionQueue final {
public:
    /// From any thread. An empty action is ignored.
    void Post(Action action);
    /// Runs actions until none is left, those posted meanwhile too. An exception is logged and the rest go on.
    void Drain();
    /// Drops what is queued, and whatever is posted from now on.
    void Close();

private:
    Action Take();

    std::mutex _mutex;
    std::deque<Action> _actions;
    bool _closed = false;
};

}  // namespace nuvora::Plexora::Adaptive
