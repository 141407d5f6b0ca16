/// Introduces a booster, and gives the player one to try.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class ToolItem1;
enum class EnumRewardItem;

class UnlockToolView final : public PopUpBaseView {
public:
    /// Holds from the opening until the player has acknowledged it; the booster bar gives no reminder meanwhile.
    static inline bool ShowToolGuide = false;

    static void Show(EnumRewardItem toolType);
    void Init(EnumRewardItem toolType) { _toolType = toolType; }

private:
    void StartView() override;
    void AddButtonListener() override;
    void InitView() override;
    void OnOkClicked();

    Ref<ToolItem1> _tool;
    Ref<Button> _okBtn;
    EnumRewardItem _toolType{};

    NV_COMPONENT(UnlockToolView, PopUpBaseView, _tool, _okBtn)
};

}  // namespace nuvora
