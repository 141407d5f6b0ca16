/*
 * Keeps a row of screw icons in step with one box of the model. The buttons change the model first
 * and the scene after it, and a new number of screws is then announced through the hub. Sibling
 * positions serve as the indices of both boxes and screws, so the scene must keep the model's
 * order.
 */
#include "devtools/editor/box_item.h"

#include "devtools/editor/editor_util.h"
#include "devtools/editor/screw_icon.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(BoxItem)

void BoxItem::Init() {
    _goScrewIcon = ResourceLoadHelper::LoadEditorTemplate("ScrewIcon");
    _btnAddScrew->Clicked.Add(this, &BoxItem::AddScrew);
    _btnDeleteScrew->Clicked.Add(this, &BoxItem::DeleteScrew);
    _btnUp->Clicked.Add(this, &BoxItem::MoveUp);
    _btnDown->Clicked.Add(this, &BoxItem::MoveDown);
    _btnDelete->Clicked.Add(this, &BoxItem::Delete);
    Hub().OnStageScrewClick.Add(this, &BoxItem::OnStageScrewClick);
    for (const ScrewPtr& screw : Model().StageModels().at(Index()).screw_list) AddIcon(screw->screw_id);
}

int BoxItem::Index() const { return GetNode().SiblingIndex(); }

Ref<ScrewIcon> BoxItem::AddIcon(int screwId) {
    const Ref<ScrewIcon> icon = Instantiate<ScrewIcon>(_goScrewIcon, _tfContent);
    icon->Init(screwId, true);
    return icon;
}

// Each row hears every click, so a click in another row also clears this one's selection.
void BoxItem::OnStageScrewClick(int stageIndex, int, const Ref<ScrewIcon>& screwIcon) {
    if (_selectedIcon) _selectedIcon->SetSelect(false);
    _selectedIcon = stageIndex == Index() ? screwIcon : nullptr;
}

void BoxItem::AddScrew() {
    const int index = Model().AddScrew(Index());
    const Ref<ScrewIcon> icon = AddIcon(Model().CurrentStageScrew()->screw_id);
    Hub().ScrewCountChanged();
    // The row's own handler drops the old highlight and takes the new icon as the selected one, so
    // the new highlight is set after this call.
    Hub().StageScrewClick(Index(), index, icon);
    icon->SetSelect(true);
}

void BoxItem::DeleteScrew() {
    // A box keeps its last screw.
    if (_tfContent->ChildCount() == 1) return;
    // -1 stands for no selection; the last icon then goes, which is child 3 when there are 4.
    const int selected = _selectedIcon ? _selectedIcon->GetNode().SiblingIndex() : -1;
    Model().DeleteScrew(Index(), selected);
    DestroyNow(_tfContent->Child(selected >= 0 ? selected : _tfContent->ChildCount() - 1));
    Hub().ScrewCountChanged();
}

void BoxItem::MoveUp() {
    if (Model().UpStageIndex(Index())) GetNode().SetSiblingIndex(Index() - 1);
}

void BoxItem::MoveDown() {
    if (Model().DownStageIndex(Index())) GetNode().SetSiblingIndex(Index() + 1);
}

void BoxItem::Delete() {
    if (!Model().DeleteStage(Index())) return;
    // At once, so that the rows below already give their new index.
    DestroyNow(&GetNode());
    Hub().ScrewCountChanged();
}

}  // namespace nuvora::NuvoraEditor
