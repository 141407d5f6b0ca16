/// The header of the in-level screen.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

// TODO: only what the boxes need.
class TopBar final : public Component {
public:
    static inline Vec2 CoinHeapPos{0};
};

}  // namespace nuvora
