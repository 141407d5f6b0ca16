/// Makes a level from its number alone: the same number always gives the same level.
#pragma once

#include "board/model/level_model.h"

namespace nuvora::levels {

struct PictureBook;
class PlankLibrary;

LevelModel MakeLevel(int number, const PictureBook& book, const PlankLibrary& library);

}  // namespace nuvora::levels
