/// One choice of the profile popup: an avatar, or a frame, which may be locked.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nuvora {

class Image;
class Toggle;
class ToggleGroup;

class AvatarItem : public Component {
public:
    /// `selectAction` hears the index when the player picks it.
    void Init(int index, bool isSelect, const Ref<ToggleGroup>& toggleGroup, std::function<void(int)> selectAction);

protected:
    virtual void ShowChoice(int index);

    Ref<Image> _icon;
    Ref<Toggle> _toggle;

private:
    void OnToggleValueChanged(bool isOn);
    void ShowSelected(bool selected);

    Ref<Node> _select1;
    Ref<Node> _select2;
    int _index = 0;
    std::function<void(int)> _selectAction;

    NV_COMPONENT(AvatarItem, Component, _icon, _toggle, _select1, _select2)
};

class FrameItem final : public AvatarItem {
private:
    void ShowChoice(int index) override;

    Ref<Node> _locked;

    NV_COMPONENT(FrameItem, AvatarItem, _locked)
};

}  // namespace nuvora
