/// A plank in the scene area. Shift holds a drag to the x axis, and Ctrl or Meta to the y axis.
#pragma once

#include <string_view>

#include "board/model/jam_model.h"
#include "devtools/editor/editor_element.h"

namespace nuvora::NuvoraEditor {

class JamElement final : public EditorElement {
public:
    JamElement() : EditorElement("JamSelection") {}

    /// An empty colour stands for the current layer's.
    void Init(int jamId, std::string_view colorStr = {});
    void RefreshColor(std::string_view colorStr = {});
    void Place(const JamModel& jam);
    /// Lets the pointer pick it and screws link to it.
    void AddCollider();
    void SetSelect(bool isSelect) override;
    /// Moves the selected plank's record along.
    void ChangePosition(Vec2 newPosition);

    void OnColliderDown(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;

private:
    void Select() override;
    void Delete() override;
    void ApplyColor();

    Color _color;
    bool _wasLocked = false;
    Vec2 _lastPointer{0};

    NV_COMPONENT(JamElement, EditorElement)
};

}  // namespace nuvora::NuvoraEditor
