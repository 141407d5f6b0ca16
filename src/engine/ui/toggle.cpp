/*
 * Every change of a toggle's value goes through `Change`, which updates the look, switches the
 * group's others off and only then raises the event.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/register.h"
#include "engine/ui/toggle_group.h"

namespace nuvora {

NV_REGISTER(Toggle)

void Toggle::SetIsOn(bool on) { Change(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Change(on, false); }

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    _group = group;
    if (!_group) return;
    _group->Join(*this);
    if (_isOn) _group->SwitchOthersOff(*this, true);
}

void Toggle::OnClick(const PointerEvent&) {
    // In a group that forbids switching off, a tap on the toggle that is on does nothing;
    // `SetIsOn(false)` skips this check.
    const bool heldOn = _isOn && _group && !_group->AllowsSwitchOff();
    if (AcceptsInput() && !heldOn) SetIsOn(!_isOn);
}

void Toggle::OnWake() {
    SetGroup(_group);
    ShowState();
}

void Toggle::Change(bool on, bool notify) {
    if (_isOn == on) return;
    // Set before any call out, so a listener that asks for the same value again returns at once.
    _isOn = on;
    ShowState();
    if (on && _group) _group->SwitchOthersOff(*this, notify);
    if (notify) ValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (_onLook) _onLook->SetActive(_isOn);
    if (_offLook) _offLook->SetActive(!_isOn);
}

}  // namespace nuvora
