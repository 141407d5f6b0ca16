/// The one order in which board, effects and canvases are drawn.
#pragma once

#include <compare>

#include "base/reflect.h"

namespace nuvora {

/// Back to front. `Overlay` is for the canvases that lie over everything.
enum class SortingLayer { Background, Default, Animation, UI, Overlay };
NV_ENUM(SortingLayer, Background, Default, Animation, UI, Overlay)

/// Greater keys draw later, on top. Equal ones keep the order of the tree.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// The node's world depth, negated.
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

}  // namespace nuvora
