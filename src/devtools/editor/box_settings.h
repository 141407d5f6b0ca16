/// The Box tab: the level's boxes in order, and the colour of the box screw that is selected.
#pragma once

#include "engine/assets/asset.h"
#include "foundation/core/component_singleton.h"

namespace nuvora {
class Button;
class Dropdown;
class ScrollView;
class Template;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class ScrewIcon;

class BoxSettings final : public ComponentSingleton<BoxSettings> {
private:
    void OnFirstFrame() override;
    void RefreshBoxItems();
    void AddRow();
    void AddBox();
    void OnStageScrewClick(int stageIndex, int index, const Ref<ScrewIcon>& screwIcon);
    void OnColorChosen(int screwId);

    Ref<Button> _btnAddStage;
    Ref<Dropdown> _ddSelectScrew;
    Ref<ScrollView> _srStages;
    Asset<Template> _goBoxItem;
    Ref<ScrewIcon> _currentSelectedScrewIcon;

    NV_COMPONENT(BoxSettings, Component, _btnAddStage, _ddSelectScrew, _srStages)
};

}  // namespace nuvora::NuvoraEditor
