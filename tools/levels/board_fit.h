/// How the game fits a board into a screen of 1080 x 1920, in pixels of artwork.
#pragma once

#include "base/math.h"

namespace nuvora::levels {

/// The scale at which the game shows planks that span `bounds`.
float FittedScale(const Rect& bounds);

/// The game scales a board about the middle of the screen until it meets a side, its share of the upper half or a
/// line above the boosters; it never moves it. Moved by this much, a board is seated low on the screen, within that
/// room.
Vec2 ShiftIntoView(const Rect& bounds);

}  // namespace nuvora::levels
