/*
 * Fills the palette of shapes and keeps the tab's fields in step with the model. Typed positions,
 * rotations and scales go out through the hub, while the lock flag and the physics preset go
 * straight to the model. Hub events lead back to the methods that show values, and these read the
 * selected plank from the model, so the model has to be changed before an event is raised.
 */
#include "devtools/editor/jam_settings.h"

#include <fmt/core.h>
#include <algorithm>

#include "board/data/jam_config.h"
#include "devtools/editor/editor_util.h"
#include "devtools/editor/game_editor_area.h"
#include "devtools/editor/jam_icon.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {
namespace {

// Links a shape's number to its icon: InitJamSelector names the node with it and RefreshRotation
// searches by it.
std::string IconName(int jamId) { return fmt::format("JamIcon_{}", jamId); }

/// The configured shapes in their order, then those whose numbers lie beyond the length of that list.
std::vector<int> PaletteOrder() {
    const Asset<JamConfig> config = ResourceLoadHelper::LoadConfig<JamConfig>("JamConfig");
    // Without a configuration the list is empty, and the loop below offers every number from 1 to
    // JamCount.
    std::vector<JamSort> entries = config ? config->sortList : std::vector<JamSort>();
    std::stable_sort(entries.begin(), entries.end());
    std::vector<int> ids;
    for (const JamSort& entry : entries) ids.push_back(entry.jamID);
    // With 400 configured entries this adds 401 to 413; with 413 or more it adds none.
    for (int id = static_cast<int>(entries.size()) + 1; id <= JamSettings::JamCount; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

NV_REGISTER(JamSettings)

void JamSettings::OnFirstFrame() {
    InitJamSelector();
    // The icons have to exist by now, because RefreshRotation looks for the selected plank's icon
    // among them.
    Init();
    HookPlankFields();
    HookPresetFields();
    HookHub();
}

void JamSettings::Init() {
    RefreshRotation();
    InitTemplateParams();
}

void JamSettings::InitJamSelector() {
    const Asset<Template> iconTemplate = ResourceLoadHelper::LoadEditorTemplate("JamIcon");
    for (const int id : PaletteOrder()) {
        const Ref<JamIcon> icon = Instantiate<JamIcon>(iconTemplate, _srJamRect->Content());
        icon->GetNode().SetName(IconName(id));
        // Comes last, as Init may destroy the icon's node.
        icon->Init(id);
    }
}

void JamSettings::HookPlankFields() {
    // Either field sends both texts, since a position is set as a whole.
    const auto typePosition = [this] { Hub().SetJamPosition(_ifPosX->Value(), _ifPosY->Value()); };
    _ifPosX->EditEnded.Add(this, typePosition);
    _ifPosY->EditEnded.Add(this, typePosition);
    OnDecimal(*_ifRotation, *this, [](float degrees) { Hub().ChangeJamElementRotation(degrees); });
    OnDecimal(*_ifScale, *this, [](float scale) { Hub().ChangeJamElementScale(scale); });
    _tgJamIsLock->ValueChanged.Add(&Model(), &LevelDataController::SetJamIsLock);
}

void JamSettings::HookPresetFields() {
    const JamPhysicsPreset& preset = Model().GetJamPhysicsPreset();
    OnDecimal(*_ifGravity, *this, [](float gravity) { Model().SetJamGravity(gravity); });
    OnDecimal(*_ifAngularDrag, *this, [](float drag) { Model().SetJamAngularDrag(drag); });
    OnDecimal(*_ifMass, *this, [](float mass) { Model().SetJamMass(mass); });
    // The preset is held by reference, so the other axis is read when the edit ends and not when
    // the handler is added. Typing 5 over the offset (-2, -6) gives (5, -6).
    OnDecimal(*_ifShadowOffsetX, *this, [&preset](float x) { Model().SetJamShadowOffset(x, preset.shadowOffset.y); });
    OnDecimal(*_ifShadowOffsetY, *this, [&preset](float y) { Model().SetJamShadowOffset(preset.shadowOffset.x, y); });
    _tgAutoMass->ValueChanged.Add(&Model(), &LevelDataController::SetJamAutoMass);
}

void JamSettings::HookHub() {
    Hub().OnJamInit.Add(this, &JamSettings::Init);
    Hub().OnJamIconClicked.Add(this, &JamSettings::OnJamIconClicked);
    Hub().OnSelectJamElement.Add(this, &JamSettings::RefreshRotation);
    Hub().OnDeleteJamElement.Add(this, &JamSettings::RefreshRotation);
    Hub().OnJamPositionChanged.Add(this, &JamSettings::ShowPosition);
}

void JamSettings::OnJamIconClicked(int id) {
    Model().AddLayerJam(id);
    // AddLayerJam has made the new record the current one and put it last in its list, so the
    // element made here also comes last in its container.
    GameEditorArea::Instance().AddJamElement(*Model().CurrentLayerJamModel());
    RefreshRotation();
}

void JamSettings::RefreshRotation() {
    const JamPtr& jam = Model().CurrentLayerJamModel();
    // A shape without a picture has no icon, so its plank can be selected with nothing highlighted
    // in the palette.
    const Ref<Node> icon = jam ? _srJamRect->Content()->Find(IconName(jam->jam_id)) : nullptr;
    // The old icon is cleared before the new one is set, so an icon that is both ends up selected.
    if (_goSelectionJamIcon) _goSelectionJamIcon->SetSelect(false);
    _goSelectionJamIcon = icon ? icon->Get<JamIcon>() : nullptr;
    if (_goSelectionJamIcon) _goSelectionJamIcon->SetSelect(true);

    // Without notifying, as the handler would write the shown flag back to the model.
    _tgJamIsLock->SetIsOnWithoutNotify(jam && jam->is_lock);
    // Emptied first, so that no values of an earlier plank remain when none is selected.
    for (const Ref<TextInput>& field : {_ifRotation, _ifScale, _ifPosX, _ifPosY}) field->SetValue("");
    if (!jam) return;
    ShowFixed(*_ifRotation, jam->rotation);
    ShowFixed(*_ifScale, jam->scale);
    ShowPosition(jam->position);
}

void JamSettings::ShowPosition(Vec2 position) {
    ShowFixed(*_ifPosX, position.x);
    ShowFixed(*_ifPosY, position.y);
}

void JamSettings::InitTemplateParams() {
    const JamPhysicsPreset& preset = Model().GetJamPhysicsPreset();
    ShowNumber(*_ifGravity, preset.gravityScale);
    ShowNumber(*_ifAngularDrag, preset.angularDrag);
    ShowNumber(*_ifMass, preset.mass);
    ShowNumber(*_ifShadowOffsetX, preset.shadowOffset.x);
    ShowNumber(*_ifShadowOffsetY, preset.shadowOffset.y);
    _tgAutoMass->SetIsOnWithoutNotify(preset.useAutoMass);
}

}  // namespace nuvora::NuvoraEditor
