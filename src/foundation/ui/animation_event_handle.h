/// Passes the events of its node's animation clips on to code elsewhere.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace nuvora {

class AnimationEventHandle final : public Component {
public:
    /// The moment's name, and a value that is always 0.
    Event<std::string, float> OnAnimEventOccur;

    /// What clips call.
    void AnimationCall(const std::string& name) { OnAnimEventOccur.Raise(name, 0); }

    NV_COMPONENT(AnimationEventHandle, Component, AnimationCall)
};

}  // namespace nuvora
