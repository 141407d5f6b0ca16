/// The time left, on an activity's screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {

class Text;

class ActivityClockItem final : public Component {
public:
    void SetTime(const std::string& timeStr);

private:
    Ref<Text> _remainTime;

    NV_COMPONENT(ActivityClockItem, Component, _remainTime)
};

}  // namespace nuvora
