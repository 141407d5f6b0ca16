/// An icon that flies into an activity's home entry and then removes itself.
#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace nuvora {

class ActivityGetGoalAnimation final : public Component {
public:
    void Init(Action onComplete) { _onComplete = std::move(onComplete); }
    /// The last event of the icon's clip.
    void OnComplete();

private:
    Action _onComplete;

    NV_COMPONENT(ActivityGetGoalAnimation, Component, OnComplete)
};

}  // namespace nuvora
