/*
 * Derives a control's look from two flags, its own switch and whether it is pressed, and refreshes
 * it after a change to either. Canvas groups and the running state affect what input is accepted,
 * not the tint.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/input/selection.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Selectable)

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable && Selection::Current() == &GetNode()) Selection::Set(nullptr);
    RefreshLook();
}

bool Selectable::AcceptsInput() const {
    return Running() && _interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Selectable::Select() { Selection::Set(&GetNode()); }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    _pressed = true;
    RefreshLook();
    Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // There is no check for accepted input here: a control switched off while held down must still
    // lose its pressed state.
    _pressed = false;
    RefreshLook();
}

void Selectable::OnEnable() {
    _pressed = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    if (_disabledLook) _disabledLook->SetActive(!_interactable);
    const Color tint = !_interactable ? _disabledTint : _pressed ? _pressedTint : Color::White();
    // The walk over the graphics is skipped while the tint stays the same.
    if (std::exchange(_shownTint, tint) == tint) return;
    for (const Ref<Graphic>& graphic : GetNode().GetAllInChildren<Graphic>()) graphic->SetTint(tint);
}

}  // namespace nuvora
