/// Every UI click passes through here, so that one owner at a time can filter them for the whole application.
#pragma once

#include <functional>

#include "base/ref.h"

namespace nuvora {

class Node;
struct PointerEvent;

class ClickDispatcher final {
public:
    /// Runs `deliver` to let the click through.
    using Function = std::function<void(const PointerEvent&, const Action& deliver)>;

    /// Holds until it is replaced or `owner` is gone; clicks then go straight through again.
    static void Replace(const Ref<Object>& owner, Function dispatcher);
    static void Dispatch(const Ref<Node>& target, const PointerEvent& event);
};

}  // namespace nuvora
