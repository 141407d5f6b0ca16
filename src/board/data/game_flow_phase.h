/// How hard the box generator currently tries to make things.
#pragma once

#include "base/reflect.h"

namespace nuvora {

enum class GameFlowPhase { Easy, Puzzle, Stuck };
NV_ENUM(GameFlowPhase, Easy, Puzzle, Stuck)

}  // namespace nuvora
