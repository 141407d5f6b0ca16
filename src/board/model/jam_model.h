/// One jam (plank) of a level file.
#pragma once

#include <memory>

#include "base/math.h"
#include "base/reflect.h"

namespace nuvora {

struct JamModel {
    int id = 0;          ///< Unique in the level; screws name it.
    int jam_id = 0;      ///< Number of the shape artwork.
    float rotation = 0;  ///< Degrees, counter-clockwise.
    Vec2 position{};
    bool is_lock = false;  ///< Starts held in place instead of hanging free.
    float scale = 0;       ///< 0 means 1.
    bool v_mirror = false;
    bool h_mirror = false;

    NV_RECORD(JamModel, id, jam_id, rotation, position, is_lock, scale, v_mirror, h_mirror)
};

using JamPtr = std::shared_ptr<JamModel>;

}  // namespace nuvora
