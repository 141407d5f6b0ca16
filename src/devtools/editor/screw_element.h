/// A screw in the scene area. It snaps to the grid, and links itself to the plank that its collider overlaps.
#pragma once

#include "devtools/editor/editor_element.h"

namespace nuvora {
class Collider;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class ScrewElement final : public EditorElement {
public:
    ScrewElement() : EditorElement("ScrewSelection") {}

    void Init(int screwId);
    void Place(int id, Vec2 position);
    /// Snaps, and moves the selected screw's record along.
    void ChangePosition(Vec2 newPosition);
    /// To the nearest multiples of `space`; halves go to the even one.
    static Vec2 RoundPosition(Vec2 position, float space);

    void OnColliderDrag(const PointerEvent& event) override;

private:
    void OnWake() override;
    void Select() override;
    void Delete() override;
    void OnOverlap(Collider& other);
    void OnOverlapEnded(Collider& other);

    NV_COMPONENT(ScrewElement, EditorElement)
};

}  // namespace nuvora::NuvoraEditor
