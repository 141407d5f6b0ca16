/// A screw colour: in the palette, with how many the layers and the boxes hold, or as one screw of a box's row.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Image;
class Text;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class ScrewIcon final : public Component {
public:
    void Init(int screwId, bool isStageScrew);
    /// Only a box's screws can be marked.
    void SetSelect(bool isSelect);
    void ChangeIcon(int id);

private:
    void OnClick();
    void ShowCounts();

    Ref<Image> _imgIcon;
    Ref<Button> _btnMain;
    Ref<Node> _goSelected;
    Ref<Text> _txtAllLayerCount;
    Ref<Text> _txtStageCount;
    int _screwId = 0;
    bool _isStageScrew = false;

    NV_COMPONENT(ScrewIcon, Component, _imgIcon, _btnMain, _goSelected, _txtAllLayerCount, _txtStageCount)
};

}  // namespace nuvora::NuvoraEditor
