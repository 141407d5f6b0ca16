/*
 * Turns presses on a scene element into selection or deletion and decides when a press has become
 * a drag. The subclass supplies Select and Delete, while the highlight is a swap between two
 * materials fetched on wake.
 */
#include "devtools/editor/editor_element.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {
namespace {

constexpr float kDragSlack = 0.1f;

}  // namespace

NV_REGISTER(EditorElement)

int EditorElement::Index() const { return GetNode().SiblingIndex(); }

void EditorElement::SetSelect(bool isSelect) { _srMain->SetMaterial(isSelect ? _selectedMaterial : _originalMaterial); }

void EditorElement::OnColliderDown(const PointerEvent& event) {
    if (Input::KeyHeld(Key::Delete) || Input::KeyHeld(Key::Backspace)) {
        Delete();
        // At once: this frame's overlaps already go by the new indices.
        return DestroyNow(&GetNode());
    }
    _offset = GetNode().WorldPosition() - event.world;
    _canStartDrag = false;
    Select();
    SetSelect(true);
}

bool EditorElement::CanDrag(const PointerEvent& event) {
    // Once the pointer has gone more than 0.1 from the press, the flag stays set until the next
    // press, even if the pointer comes back.
    return _canStartDrag |= glm::distance(event.pressWorld, event.world) > kDragSlack;
}

void EditorElement::OnWake() {
    _selectedMaterial = ResourceLoadHelper::LoadEditorMaterial(_selectionMaterialName);
    _originalMaterial = _srMain->SharedMaterial();
}

}  // namespace nuvora::NuvoraEditor
