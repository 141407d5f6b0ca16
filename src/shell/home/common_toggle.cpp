/*
 * Shows one node while a toggle is on and the other while it is off. It listens only while
 * enabled, so OnEnable also applies the current state to catch up on changes it missed.
 */
#include "shell/home/common_toggle.h"

#include "engine/scene/register.h"
#include "engine/ui/toggle.h"

namespace nuvora {

NV_REGISTER(CommonToggle)

void CommonToggle::OnEnable() {
    if (!_toggle) _toggle = GetNode().Get<Toggle>();
    _toggle->ValueChanged.Add(this, &CommonToggle::Apply);
    Apply(_toggle->IsOn());
}

void CommonToggle::OnDisable() {
    if (_toggle) _toggle->ValueChanged.RemoveAll(this);
}

void CommonToggle::Apply(bool isOn) {
    _onObject->SetActive(isOn);
    _offObject->SetActive(!isOn);
}

}  // namespace nuvora
