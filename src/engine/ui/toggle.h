/// A switch, a check box or, in a group, a tab.
#pragma once

#include "base/event.h"
#include "engine/ui/selectable.h"

namespace nuvora {

class ToggleGroup;

class Toggle final : public Selectable, public ClickHandler {
public:
    /// For taps and for `SetIsOn`, when the value changes. The others of its group go off first.
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    const Ref<ToggleGroup>& Group() const { return _group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnClick(const PointerEvent& event) override;

private:
    void OnWake() override;
    void Change(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    /// Shown while it is on, and while it is off.
    OptionalRef<Node> _onLook;
    OptionalRef<Node> _offLook;
    OptionalRef<ToggleGroup> _group;

    NV_COMPONENT(Toggle, Selectable, _isOn, _onLook, _offLook, _group)
};

}  // namespace nuvora
