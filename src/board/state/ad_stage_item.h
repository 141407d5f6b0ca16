/// A locked place in the box row. A rewarded ad, or a revive, turns it into an extra box.
#pragma once

#include <functional>

#include "base/math.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class AdStageItem final : public Component, public ColliderHandler {
public:
    /// `onClick` gets the index and the local position, once the ad has been watched.
    void Init(int index, std::function<void(int, Vec2)> onClick);
    /// 0 for the left one, 1 for the right.
    int Index() const { return _index; }
    /// Rises off the screen and goes.
    void PlayMoveOutAnim();

private:
    void OnColliderDown(const PointerEvent&) override;
    void OnAdWatched();

    int _index = 0;
    std::function<void(int, Vec2)> _clickComplete;

    NV_COMPONENT(AdStageItem, Component)
};

}  // namespace nuvora
