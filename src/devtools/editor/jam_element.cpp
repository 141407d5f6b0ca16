/*
 * Draws one plank from its record and turns pointer drags into moves of both node and record. Init
 * must run before AddCollider, which takes its shape from the picture. Selecting, deleting and
 * dragging change the model first and tell the hub afterwards, so that listeners read the new
 * state.
 */
#include "devtools/editor/jam_element.h"

#include "board/data/game_data_controller.h"
#include "devtools/editor/editor_util.h"
#include "engine/input/input.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(JamElement)

void JamElement::Init(int jamId, std::string_view colorStr) {
    _srMain->SetSprite(JamSprite(jamId));
    RefreshColor(colorStr);
}

void JamElement::RefreshColor(std::string_view colorStr) {
    if (colorStr.empty()) colorStr = GameDataController::LayerColors.at(Model().CurrentLayer()->layer_color_index);
    // A text that is no colour gives white.
    _color = Color::Parse(colorStr).value_or(Color::White());
    ApplyColor();
}

void JamElement::Place(const JamModel& jam) {
    const float scale = jam.scale == 0 ? 1 : jam.scale;
    GetNode().SetPosition(jam.position);
    // The depth follows the record's id and not its place in the list, so deleting one plank does
    // not restack the others.
    GetNode().SetDepth(jam.id * kDepthStep);
    GetNode().SetRotation(jam.rotation);
    // A scale of 2 with only h_mirror set becomes (-2, 2).
    GetNode().SetScale({jam.h_mirror ? -scale : scale, jam.v_mirror ? -scale : scale});
}

void JamElement::AddCollider() {
    if (!_srMain->GetSprite()) return;
    // A copy, since the division below would otherwise shrink the sprite's own outlines.
    std::vector<Polygon> outlines = _srMain->GetSprite()->outlines;
    for (Polygon& outline : outlines) {
        for (Vec2& point : outline) point /= kPixelsPerUnit;
    }
    const Ref<PolygonCollider> collider = GetNode().Add<PolygonCollider>();
    collider->SetTrigger(true);
    collider->SetOutlines(std::move(outlines));
}

void JamElement::SetSelect(bool isSelect) {
    EditorElement::SetSelect(isSelect);
    ApplyColor();
}

void JamElement::ChangePosition(Vec2 newPosition) {
    GetNode().SetWorldPosition(newPosition);
    Model().ChangeJamPosition(newPosition);
}

void JamElement::OnColliderDown(const PointerEvent& event) {
    _wasLocked = false;
    _lastPointer = event.world;
    EditorElement::OnColliderDown(event);
}

void JamElement::OnColliderDrag(const PointerEvent& event) {
    const Vec2 position = GetNode().WorldPosition();
    const bool alongX = Input::KeyHeld(Key::Shift);
    const bool locked = alongX || Input::KeyHeld(Key::Control);
    // The pointer has strayed from the axis meanwhile; going on from here avoids a jump.
    if (std::exchange(_wasLocked, locked) && !locked) _offset = position - _lastPointer;
    // Stored after the offset has been worked out from the previous event's pointer, and before
    // the return, so that it also follows moves that leave the plank in place.
    _lastPointer = event.world;
    // A held axis key lets the drag go on even where CanDrag refuses it.
    if (!CanDrag(event) && !locked) return;

    Vec2 target = event.world + _offset;
    // For a plank at (1, 2) and a target of (4, 5), Shift gives (4, 2) and the other key (1, 5).
    // With both held, Shift wins.
    if (locked) target = alongX ? Vec2(target.x, position.y) : Vec2(position.x, target.y);
    ChangePosition(target);
    Hub().JamPositionChanged(target);
}

void JamElement::Select() {
    Model().SelectLayerJam(Index());
    Hub().SelectJamElement(Index(), this);
}

void JamElement::Delete() {
    Model().DeleteLayerJam(Index());
    Hub().DeleteJamElement(Index(), this);
}

void JamElement::ApplyColor() { _srMain->OwnMaterial().SetColor("_TargetColor", _color); }

}  // namespace nuvora::NuvoraEditor
