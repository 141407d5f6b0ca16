/*
 * Fills the Screw tab and keeps it in step with the screw that the model has selected. Colour,
 * link and attribute edits go to the model, a typed position goes to the selected element, and hub
 * events bring changes back to the controls. The selection has two halves, the model's screw and
 * the element held here, and the second may be null while the first is set. Handlers change the
 * model first, because the refresh methods read everything from it.
 */
#include "devtools/editor/screw_settings.h"

#include <map>

#include "devtools/editor/editor_util.h"
#include "devtools/editor/game_editor_area.h"
#include "devtools/editor/screw_element.h"
#include "devtools/editor/screw_icon.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {
namespace {

/// Below the grid, where a new screw waits to be dragged in.
constexpr Vec2 kTrayPosition{-4, -12};

// The attribute dropdown is filled from this map in key order, and its index is cast straight back
// to ScrewAttribute. That holds only while the enum counts up from 0 without gaps and each kind
// has an entry here, even one with an empty tip.
const std::map<ScrewAttribute, std::string> kTips = {
    {ScrewAttribute::None, ""},
    {ScrewAttribute::Line, "填写要连接的screw id"},
    {ScrewAttribute::Ice, "无需填写"},
    {ScrewAttribute::Bomb, "填写炸弹血量"},
    {ScrewAttribute::Shutter, "0为开，1为关"},
    {ScrewAttribute::Chain, "钉子id，逗号隔开，最多4个"},
    {ScrewAttribute::Lock, "解锁的顺序，由1开始从小到大解锁"},
    {ScrewAttribute::Key, "无需填写"},
};

}  // namespace

NV_REGISTER(ScrewSettings)

void ScrewSettings::Init() {
    // The mark must go before the reference does, or the old element would stay marked.
    if (_currentScrewElement) _currentScrewElement->SetSelect(false);
    _currentScrewElement = nullptr;
    RefreshScrewAttributeSelection();
    RefreshScrewAttribute();
}

void ScrewSettings::OnFirstFrame() {
    FillLists();
    Init();
    HookScrewControls();
    HookAttributeControls();
    HookHub();
}

void ScrewSettings::FillLists() {
    AddScrewOptions(*_ddScrewId);
    for (const auto& [kind, tip] : kTips) _ddAttribute->AddOption({std::string(EnumName(kind))});
    const Asset<Template> iconTemplate = ResourceLoadHelper::LoadEditorTemplate("ScrewIcon");
    for (int screwId = 0; screwId < ScrewCount; ++screwId) {
        const Ref<ScrewIcon> icon = Instantiate<ScrewIcon>(iconTemplate, _srScrewAll->Content());
        icon->GetNode().SetName("ScrewIcon_" + std::to_string(screwId));
        icon->Init(screwId, false);
    }
}

void ScrewSettings::HookScrewControls() {
    const auto typePosition = [this] {
        // Both fields are read whichever of them was edited. Text that gives no point, or a
        // missing element, leaves the screw where it is.
        const std::optional<Vec2> position = ParsePoint(_ifPosX->Value(), _ifPosY->Value());
        if (_currentScrewElement && position) _currentScrewElement->ChangePosition(*position);
    };
    _ifPosX->EditEnded.Add(this, typePosition);
    _ifPosY->EditEnded.Add(this, typePosition);
    _ddScrewId->ValueChanged.Add(this, &ScrewSettings::OnColorChosen);
    OnWholeNumber(*_ifLinkJamId, *this, 0, [](int jamId) { Model().SetScrewLinkJamId(jamId); });
}

void ScrewSettings::HookAttributeControls() {
    _ddAttributeLayer->ValueChanged.Add(this, [this](int index) {
        Model().ChangeCurrentScrewAttribute(index);
        RefreshScrewAttributes();
    });
    _ddAttribute->ValueChanged.Add(this, [this](int kind) {
        Model().SetScrewAttribute(static_cast<ScrewAttribute>(kind));
        RefreshScrewAttributes();
    });
    // The rebuilt list selects its last entry, so the tab moves on to the end of the attribute
    // list.
    _btnAddScrewAttribute->Clicked.Add(this, [this] {
        Model().AddScrewAttribute();
        RefreshScrewAttributeSelection();
    });
    _ifParam->EditEnded.Add(&Model(), &LevelDataController::SetScrewAttributeParams);
}

void ScrewSettings::HookHub() {
    Hub().OnScrewInit.Add(this, &ScrewSettings::Init);
    Hub().OnSelectScrewClick.Add(this, &ScrewSettings::OnSelectScrewClick);
    Hub().OnSelectScrewElement.Add(this, &ScrewSettings::OnSelectScrewElement);
    Hub().OnDeleteScrewElement.Add(this, &ScrewSettings::OnDeleteScrewElement);
    Hub().OnScrewPositionChanged.Add(this, &ScrewSettings::ShowPosition);
    Hub().OnScrewConnectedJamIdChanged.Add(this, &ScrewSettings::ShowLink);
}

void ScrewSettings::OnSelectScrewClick(int id) {
    // The screw comes first, since the attribute and the element are made for the model's current
    // screw. Init then drops the previous element, and typed positions have nothing to move until
    // an element is selected.
    Model().AddLayerScrew(id);
    Model().AddScrewAttribute();
    GameEditorArea::Instance().AddScrewElement(*Model().CurrentLayerScrewModel())->GetNode().SetPosition(kTrayPosition);
    Init();
    Hub().ScrewCountChanged();
}

void ScrewSettings::OnSelectScrewElement(int, const Ref<ScrewElement>& screwElement) {
    // Init has to run before the new element is stored; in the other order it would unmark and
    // forget the very element just selected.
    Init();
    _currentScrewElement = screwElement;
}

void ScrewSettings::OnDeleteScrewElement() {
    // Deleting another screw leaves this one selected, in the model and here alike.
    if (!Model().CurrentLayerScrewModel()) Init();
    Hub().ScrewCountChanged();
}

void ScrewSettings::OnColorChosen(int screwId) {
    Model().ChangeCurrentScrewId(screwId);
    // The model takes the colour in any case; the element is redrawn only if one is selected here.
    if (const ScrewPtr& screw = Model().CurrentLayerScrewModel(); screw && _currentScrewElement) {
        _currentScrewElement->Init(screw->screw_id);
    }
    Hub().ScrewCountChanged();
}

void ScrewSettings::RefreshScrewAttribute() {
    RefreshScrewAttributes();
    // Blanking comes before the early return, so that no values of an earlier screw remain when
    // none is selected.
    for (const Ref<TextInput>& field : {_ifLinkJamId, _ifPosX, _ifPosY}) field->SetValue("");
    const ScrewPtr& screw = Model().CurrentLayerScrewModel();
    if (!screw) return;
    _ddScrewId->SetValueWithoutNotify(screw->screw_id);
    ShowLink();
    ShowPosition(screw->position);
}

void ScrewSettings::RefreshScrewAttributes() {
    const ScrewAttributeModel* selected = Model().CurrentLayerScrewAttributeModel();
    // Without a selected attribute, a default record fills the controls.
    const ScrewAttributeModel shown = selected ? *selected : ScrewAttributeModel{};
    _ddAttribute->SetValueWithoutNotify(static_cast<int>(shown.screw_attribute));
    _ifParam->SetValue(shown.attribute_params);
    ShowAttributeTips(shown.screw_attribute);
}

void ScrewSettings::RefreshScrewAttributeSelection() {
    const ScrewPtr& screw = Model().CurrentLayerScrewModel();
    const int count = screw ? static_cast<int>(screw->screw_attributes.size()) : 0;
    _ddAttributeLayer->ClearOptions();
    for (int i = 0; i < count; ++i) _ddAttributeLayer->AddOption({std::to_string(i)});
    // Three attributes give the options 0, 1 and 2 and select 2; with no screw or no attributes
    // the index is -1. The model must be told separately, because setting the dropdown without
    // notice does not run its handler.
    _ddAttributeLayer->SetValueWithoutNotify(count - 1);
    Model().ChangeCurrentScrewAttribute(count - 1);
    RefreshScrewAttributes();
}

void ScrewSettings::ShowAttributeTips(ScrewAttribute attribute) {
    _txtTips->SetText(kTips.contains(attribute) ? kTips.at(attribute) : "");
}

void ScrewSettings::ShowPosition(Vec2 position) {
    ShowFixed(*_ifPosX, position.x);
    ShowFixed(*_ifPosY, position.y);
}

void ScrewSettings::ShowLink() {
    // Needs a current screw. RefreshScrewAttribute checks for one first, and whoever raises the
    // link event must do so only while a screw is selected.
    _ifLinkJamId->SetValue(std::to_string(Model().CurrentLayerScrewModel()->connect_jam_id));
}

}  // namespace nuvora::NuvoraEditor
