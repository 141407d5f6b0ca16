/// One of the large coins that a won level throws to the coin counter.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class BigCoin final : public Component {
public:
    /// `id` is its place among the coins thrown together. The first one sets the counter going when it arrives.
    void Init(int id) { _id = id; }
    /// `endPos` is in the world; the callback may be empty.
    void PlayFlyAnim(Vec2 endPos, Action onComplete);

private:
    int _id = 0;

    NV_COMPONENT(BigCoin, Component)
};

}  // namespace nuvora
