/// How the game fits a board into a screen of 1080 x 1920, in pixels of artwork.
#pragma once

#include "base/math.h"

namespace nuvora::levels {

/// The scale at which the game shows planks that span `bounds`.
float FittedScale(const Rect& bounds);

/// The game enlarges a board until it fills the band between the ticker and a line a little above the boosters, or
/// meets a side of the screen, and moves it into that band if it must. Moved by this much, a board is seated low on
/// the screen, where one smaller than the band stays.
Vec2 ShiftIntoView(const Rect& bounds);

}  // namespace nuvora::levels
