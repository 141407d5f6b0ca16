/// Puts the screws into a draft, which makes it a level.
///
/// Screws go in symmetric sets, each as far as possible from those before it. A screw is either plainly free or plainly
/// covered, never grazed by the edge of a higher plank, and it keeps out from under higher screws, so its colour shows.
#pragma once

#include "board/model/level_model.h"
#include "levels/draft.h"

namespace nuvora::levels {

/// The level gets about `screwCount` screws, always a multiple of three, and no colours yet. With `allFree`, no plank
/// covers any of them.
LevelModel SeatScrews(const Draft& draft, int screwCount, bool allFree);

}  // namespace nuvora::levels
