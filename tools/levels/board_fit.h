/// How the game fits a board into a screen of 1080 x 1920, in pixels of artwork.
#pragma once

#include "base/math.h"

namespace nuvora::levels {

/// The scale at which the game shows planks that span `bounds`.
float FittedScale(const Rect& bounds);

/// The game enlarges a board until it meets the holder, a side of the screen or the booster bar. Moved by this much, it
/// meets the holder's limit first, and so keeps clear of the others.
Vec2 ShiftIntoView(const Rect& bounds);

}  // namespace nuvora::levels
