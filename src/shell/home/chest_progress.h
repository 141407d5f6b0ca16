/// How full the level chest is, and the bar that shows it.
#pragma once

#include "base/math.h"

namespace nuvora {

class Node;
class Text;

struct ChestProgress {
    /// Levels won towards this chest; a fraction only while a bar is filling.
    float progress = 0;
    int limit = 0;

    /// 0 for a chest without a limit.
    float Share() const { return limit > 0 ? progress / limit : 0; }
    /// Sizes the fill and writes "3/5".
    void Draw(Node& fill, Vec2 fullSize, Text& label) const;

    bool operator==(const ChestProgress&) const = default;
};

}  // namespace nuvora
