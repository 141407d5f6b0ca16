/// The base of the controls: it can be switched off, shows that, and takes the selection when it is pressed.
#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {

class Selectable : public Component, public PressHandler, public SelectionHandler {
public:
    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Running, switched on, and in no canvas group that forbids interaction.
    bool AcceptsInput() const;
    void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFieldsChanged() override { RefreshLook(); }

protected:
    void OnEnable() override;

private:
    void RefreshLook();

    bool _interactable = true;
    /// These multiply the colours of all graphics on and below the node.
    Color _pressedTint;
    Color _disabledTint;
    /// Shown while it is switched off.
    OptionalRef<Node> _disabledLook;
    Color _shownTint;
    bool _pressed = false;

    NV_COMPONENT(Selectable, Component, _interactable, _pressedTint, _disabledTint, _disabledLook)
};

}  // namespace nuvora
