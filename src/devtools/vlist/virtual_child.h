/// One row of a virtual list: the place and size it would have, whether or not an item shows it.
#pragma once

#include "base/math.h"
#include "base/ref.h"

namespace nuvora {
class Node;
}

namespace nuvora::VirtualList {

struct VirtualChild {
    /// The item that shows it, if any.
    Ref<Node> rectTransform;
    /// Of its top left corner from the group's, to the right and downwards.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float minWidth = 0;
    float minHeight = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    float flexibleWidth = 0;
    float flexibleHeight = 0;

    Vec2 SizeDelta() const { return {width, height}; }
    /// With y upwards, from the group's top left corner.
    Rect GetRect() const { return {{x, -y - height}, {x + width, -y}}; }
    void Clear() { *this = {}; }
};

}  // namespace nuvora::VirtualList
