/*
 * Builds one BoxItem row for each box of the model and lets the dropdown recolour the selected
 * screw. The hub reports a click on a screw; the handler then stores its icon and sets the model's
 * selection, and OnColorChosen later changes both.
 */
#include "devtools/editor/box_settings.h"

#include "devtools/editor/box_item.h"
#include "devtools/editor/editor_util.h"
#include "devtools/editor/screw_icon.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora::NuvoraEditor {

NV_REGISTER(BoxSettings)

void BoxSettings::OnFirstFrame() {
    _goBoxItem = ResourceLoadHelper::LoadEditorTemplate("BoxItem");
    // Needs the template loaded above, which AddRow instantiates.
    RefreshBoxItems();
    AddScrewOptions(*_ddSelectScrew);
    _btnAddStage->Clicked.Add(this, &BoxSettings::AddBox);
    _ddSelectScrew->ValueChanged.Add(this, &BoxSettings::OnColorChosen);
    Hub().OnStageInit.Add(this, &BoxSettings::RefreshBoxItems);
    Hub().OnStageScrewClick.Add(this, &BoxSettings::OnStageScrewClick);
}

void BoxSettings::RefreshBoxItems() {
    // The old rows must be gone before new ones come, because a BoxItem reads its box index from
    // its sibling position as soon as Init runs.
    for (const Ref<Node>& row : _srStages->Content()->Children()) DestroyNow(row);
    for (size_t i = 0; i < Model().StageModels().size(); ++i) AddRow();
    _srStages->SetVerticalPosition(1);
}

void BoxSettings::AddRow() { Instantiate<BoxItem>(_goBoxItem, _srStages->Content())->Init(); }

void BoxSettings::AddBox() {
    Model().AddStage();
    AddRow();
    Hub().ScrewCountChanged();
    _srStages->SetVerticalPosition(0);
}

void BoxSettings::OnStageScrewClick(int stageIndex, int index, const Ref<ScrewIcon>& screwIcon) {
    _currentSelectedScrewIcon = screwIcon;
    Model().SelectScrew(stageIndex, index);
    // Without notification, since showing the clicked screw's colour must not run OnColorChosen
    // and count as an edit.
    _ddSelectScrew->SetValueWithoutNotify(Model().CurrentStageScrew()->screw_id);
}

void BoxSettings::OnColorChosen(int screwId) {
    if (!_currentSelectedScrewIcon || !Model().CurrentStageScrew()) return;
    Model().ChangeSelectedScrewId(screwId);
    _currentSelectedScrewIcon->ChangeIcon(screwId);
    Hub().ScrewCountChanged();
}

}  // namespace nuvora::NuvoraEditor
