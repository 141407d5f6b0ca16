/// What planks and screws share in the scene area: a press selects, or deletes while Delete or Backspace is held, and a
/// drag moves. An element's place among its siblings is its record's index in the layer.
#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nuvora {
class Material;
class SpriteRenderer;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class EditorElement : public Component, public ColliderHandler {
public:
    int Index() const;
    virtual void SetSelect(bool isSelect);

    void OnColliderDown(const PointerEvent& event) override;

protected:
    /// Of one id, so that later elements lie nearer.
    static constexpr float kDepthStep = -0.01f;

    explicit EditorElement(std::string_view selectionMaterial) : _selectionMaterialName(selectionMaterial) {}

    virtual void Select() = 0;
    virtual void Delete() = 0;
    /// From the moment the pointer has left the place of the press, so that a click moves nothing.
    bool CanDrag(const PointerEvent& event);

    void OnWake() override;

    Ref<SpriteRenderer> _srMain;
    /// From the pointer to the element.
    Vec2 _offset{0};

private:
    std::string_view _selectionMaterialName;
    Asset<Material> _selectedMaterial;
    Asset<Material> _originalMaterial;
    bool _canStartDrag = false;

    NV_COMPONENT(EditorElement, Component, _srMain)
};

}  // namespace nuvora::NuvoraEditor
