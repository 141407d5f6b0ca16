/// One shape in the plank palette.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Image;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class JamIcon final : public Component {
public:
    /// Without a picture for that shape the icon removes itself.
    void Init(int id);
    void SetSelect(bool isSelect);

private:
    Ref<Image> _imgIcon;
    Ref<Button> _btnMain;

    NV_COMPONENT(JamIcon, Component, _imgIcon, _btnMain)
};

}  // namespace nuvora::NuvoraEditor
