/// What a node's layout element asks for on an axis; -1 without a node, an element or an opinion.
#pragma once

#include "base/ref.h"

namespace nuvora {
class Node;
}

namespace nuvora::VirtualList {

class LayoutElementUtil final {
public:
    static float GetMinSize(const Ref<Node>& node, int axis);
    static float GetPreferredSize(const Ref<Node>& node, int axis);
    static float GetFlexibleSize(const Ref<Node>& node, int axis);
};

}  // namespace nuvora::VirtualList
