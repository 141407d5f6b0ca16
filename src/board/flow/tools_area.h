/// The booster bar: a button for each booster, the panel of the armed hammer, and the bubble that reminds an idle
/// player of the booster that would help.
#pragma once

#include <map>
#include <memory>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Button;
class Text;
class Timer;
class ToolButton;
enum class EnumRewardItem;

class ToolsArea final : public Component {
public:
    /// Rebuilds the buttons, at every level start.
    void UpdateTools();
    /// In the world; zero for a locked booster.
    Vec2 GetToolIconPosition(EnumRewardItem type) const;
    /// The player has done something: the wait for the reminder starts over.
    void ResetToolsTip();
    void CloseTip();

private:
    struct Booster;

    void OnFirstFrame() override;
    void InitToolsData();
    void InitToolButton(const Booster& booster);
    void CheckToolGuide();
    Ref<ToolButton> ButtonOf(EnumRewardItem type) const;

    void Press(const Booster& booster);
    void Purchase(const Booster& booster);
    void OnHammerModeChanged(bool isHammerMode);
    void CancelHammer();

    void ShowToolTip();
    void ShowTip(const Booster& booster);
    void KeepTipOnScreen();
    void ShowTipAnimation();
    void KillTipTweens();

    static const Booster kBoosters[];

    Ref<Node> _toolsContent;
    Ref<Node> _goHammerMode;
    Ref<Button> _btnCancel;
    Ref<Node> _goToolTip;
    Ref<Button> _btnCloseTip;
    Ref<Text> _txtToolTipsDes;
    Ref<Node> _rtfTipsBg;
    Ref<Node> _rtfTips;
    Ref<Node> _rtfTipCenter;

    std::map<EnumRewardItem, Ref<ToolButton>> _buttons;
    std::shared_ptr<Timer> _tipTimer;
    bool _showingTip = false;
    Ref<Node> _rtfPropIcon;
    Tween _tipShowSeq, _tipIdleSeq, _iconTipSeq, _tipCloseTween;

    NV_COMPONENT(ToolsArea, Component, _toolsContent, _goHammerMode, _btnCancel, _goToolTip, _btnCloseTip,
                 _txtToolTipsDes, _rtfTipsBg, _rtfTips, _rtfTipCenter)
};

}  // namespace nuvora
