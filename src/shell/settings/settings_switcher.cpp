/*
 * Flips a stored on/off state at each tap, keeps the off graphic active only while the state is
 * off, and passes the new state to the callback given to Init.
 */
#include "shell/settings/settings_switcher.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"

namespace nuvora {

NV_REGISTER(SettingsSwitcher)

void SettingsSwitcher::Init(bool isOn, std::function<void(bool)> switchAction) {
    _isOn = isOn;
    _switchAction = std::move(switchAction);
    _offObj->SetActive(!isOn);
}

void SettingsSwitcher::OnFirstFrame() { _switchBtn->Clicked.Add(this, &SettingsSwitcher::OnValueChanged); }

void SettingsSwitcher::OnValueChanged() {
    _isOn = !_isOn;
    _offObj->SetActive(!_isOn);
    if (_switchAction) _switchAction(_isOn);
}

}  // namespace nuvora
