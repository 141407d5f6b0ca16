/// Where the engine calls into the game, an exception is logged and the frame goes on.
#pragma once

#include <exception>

#include "platform/log.h"

namespace nuvora {

template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace nuvora
