/*
 * Runs the action on a new thread and joins it before returning, so the captured reference stays
 * valid throughout.
 */
#include "platform/other_thread.h"

#include <thread>

#include "platform/log.h"

namespace nuvora {

void RunOnOtherThread(const std::function<void()>& action) {
    std::thread([&action] {
        try {
            action();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
    }).join();
}

}  // namespace nuvora
