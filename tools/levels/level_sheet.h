/// Draws levels side by side, each as it looks when it starts.
#pragma once

#include <vector>

#include "packer/art/bitmap.h"

namespace nuvora {

struct LevelModel;

namespace levels {

class PlankLibrary;

art::Bitmap DrawLevelSheet(const std::vector<LevelModel>& levels, const PlankLibrary& library, int cellSize);

}  // namespace levels
}  // namespace nuvora
