/// A clock icon that either runs or rests on its first frame.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Animator;

class Clock final : public Component {
public:
    void Play() { Run(1); }
    void Stop() { Run(0); }

private:
    void Run(float speed);

    Ref<Animator> _animator;

    NV_COMPONENT(Clock, Component, _animator)
};

}  // namespace nuvora
