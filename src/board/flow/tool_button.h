/// A booster's button in the bar: its icon, how many the player owns, and whether it is of use right now.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class Button;
class Image;
class Text;
enum class EnumRewardItem;

class ToolButton final : public Component {
public:
    void Init(EnumRewardItem type, int num, Action onClick, Action onAdd);
    void PlayNumAddAnimation();

    bool IsEnableUsed() const { return _isEnableUsed; }
    Ref<Node> IconRect() const;
    Vec2 IconPos() const;

private:
    void OnFirstFrame() override;
    void RefreshUI(int num);
    /// The look only: a press makes its own checks.
    void SetActive(bool isActive);
    void OnHolderScrewCheck();

    Ref<Button> _btnMain;
    Ref<Button> _btnAdd;
    Ref<Image> _icon;
    Ref<Image> _imgBg;
    Ref<Text> _txtNum;
    Ref<Text> _txtDisableNum;
    Ref<Node> _goRedDot;
    Ref<Node> _goAdd;
    Ref<Node> _goEnable;
    Ref<Node> _goDisable;
    bool _isEnableUsed = true;
    EnumRewardItem _type{};

    NV_COMPONENT(ToolButton, Component, _btnMain, _btnAdd, _icon, _imgBg, _txtNum, _txtDisableNum, _goRedDot, _goAdd,
                 _goEnable, _goDisable)
};

}  // namespace nuvora
