/// One on/off switch of the settings.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nuvora {

class Button;

class SettingsSwitcher final : public Component {
public:
    /// `switchAction` hears the new state after each tap.
    void Init(bool isOn, std::function<void(bool)> switchAction);

private:
    void OnFirstFrame() override;
    void OnValueChanged();

    Ref<Button> _switchBtn;
    Ref<Node> _offObj;
    bool _isOn = false;
    std::function<void(bool)> _switchAction;

    NV_COMPONENT(SettingsSwitcher, Component, _switchBtn, _offObj)
};

}  // namespace nuvora
