/*
 * The draggable screw in the editing area. Dragging snaps it to the grid and passes the new place
 * to the model and then the hub, and touching a plank's collider links the screw to that plank
 * until they part.
 */
#include "devtools/editor/screw_element.h"

#include "devtools/editor/editor_util.h"
#include "devtools/editor/jam_element.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(ScrewElement)

void ScrewElement::Init(int screwId) { _srMain->SetSprite(ScrewSprite(screwId)); }

// The depth grows with the id, so overlapping screws keep a fixed order.
void ScrewElement::Place(int id, Vec2 position) {
    GetNode().SetPosition(position);
    GetNode().SetDepth(id * kDepthStep);
}

// The model writes to the selected screw, so this one has to be selected before it is moved.
void ScrewElement::ChangePosition(Vec2 newPosition) {
    const Vec2 snapped = RoundPosition(newPosition, Model().MeshSpace);
    GetNode().SetWorldPosition(snapped);
    Model().ChangeScrewPosition(snapped);
    Hub().ScrewPositionChanged(snapped);
}

// With a spacing of 0.5, (1.3, -0.6) becomes steps (3, -1) and so (1.5, -0.5).
Vec2 ScrewElement::RoundPosition(Vec2 position, float space) {
    return Vec2(RoundToInt(position.x / space), RoundToInt(position.y / space)) * space;
}

void ScrewElement::OnColliderDrag(const PointerEvent& event) {
    if (CanDrag(event)) ChangePosition(event.world + _offset);
}

void ScrewElement::OnWake() {
    EditorElement::OnWake();
    const Ref<Collider> collider = GetNode().Get<Collider>();
    collider->onTriggerStay.Add(this, &ScrewElement::OnOverlap);
    collider->onTriggerExit.Add(this, &ScrewElement::OnOverlapEnded);
}

void ScrewElement::Select() {
    // The model goes first, so that listeners of the hub find this screw selected.
    Model().SelectLayerScrew(Index());
    Hub().SelectScrewElement(Index(), this);
}

void ScrewElement::Delete() {
    Model().DeleteLayerScrew(Index());
    Hub().DeleteScrewElement(Index(), this);
}

void ScrewElement::OnOverlap(Collider& other) {
    if (const Ref<JamElement> jam = other.GetNode().Get<JamElement>())
        Model().SetScrewLinkJamIdWithJamIndex(Index(), jam->Index());
}

void ScrewElement::OnOverlapEnded(Collider& other) {
    // Hiding the scene area for a test play ends every overlap too.
    const Ref<JamElement> jam = other.GetNode().Get<JamElement>();
    if (jam && Running()) Model().DeleteScrewLinkJamIdWithJamIndex(Index(), jam->Index());
}

}  // namespace nuvora::NuvoraEditor
