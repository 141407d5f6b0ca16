/// Keeps at most one of its toggles on. A tap can't switch that one off, unless the group allows it; code always can.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nuvora {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool AllowsSwitchOff() const { return _allowSwitchOff; }

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void SwitchOthersOff(const Toggle& chosen, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;

    NV_COMPONENT(ToggleGroup, Component, _allowSwitchOff)
};

}  // namespace nuvora
