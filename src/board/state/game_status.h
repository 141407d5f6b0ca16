/// Where a level stands, and why it was lost.
#pragma once

#include "base/reflect.h"

namespace nuvora {

enum class GameStatus { None, Loading, Ongoing, Paused, Failed, Completed };
NV_ENUM(GameStatus, None, Loading, Ongoing, Paused, Failed, Completed)

enum class FailType { NoSpace, Bomb, Ice, Shutter, Timer, Quit, None };
NV_ENUM(FailType, NoSpace, Bomb, Ice, Shutter, Timer, Quit, None)

}  // namespace nuvora
