/// One box in the Box tab: its screws, and the buttons that change it. Its place among the rows is the box's index.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Template;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class ScrewIcon;

class BoxItem final : public Component {
public:
    void Init();

private:
    int Index() const;
    Ref<ScrewIcon> AddIcon(int screwId);
    void OnStageScrewClick(int stageIndex, int index, const Ref<ScrewIcon>& screwIcon);
    void AddScrew();
    void DeleteScrew();
    void MoveUp();
    void MoveDown();
    void Delete();

    Ref<Node> _tfContent;
    Ref<Button> _btnAddScrew;
    Ref<Button> _btnDeleteScrew;
    Ref<Button> _btnUp;
    Ref<Button> _btnDown;
    Ref<Button> _btnDelete;
    Asset<Template> _goScrewIcon;
    Ref<ScrewIcon> _selectedIcon;

    NV_COMPONENT(BoxItem, Component, _tfContent, _btnAddScrew, _btnDeleteScrew, _btnUp, _btnDown, _btnDelete)
};

}  // namespace nuvora::NuvoraEditor
