#pragma once

#include <functional>

namespace nuvora {

/// Runs an action on a thread that is not the caller's and waits for it; an exception is logged.
/// Desktop services answer this way where a phone's would use their own thread: the game has to
/// cope with the foreign thread, and a run still repeats exactly.
void RunOnOtherThread(const std::function<void()>& action);

}  // namespace nuvora
