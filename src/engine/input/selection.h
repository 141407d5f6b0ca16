/// The one selected node of the UI. It has the keyboard, and hears when it loses the selection.
#pragma once

#include "base/ref.h"

namespace nuvora {

class Node;

class Selection final {
public:
    static Ref<Node> Current();
    /// Null clears it.
    static void Set(const Ref<Node>& node);
};

}  // namespace nuvora
