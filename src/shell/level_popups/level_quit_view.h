/// Asks before the settings leave a level with a win streak at stake. They have paused the level.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;

class LevelQuitView final : public PopUpBaseView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void OnCloseClicked();
    void OnGiveUpClicked();

    Ref<Button> _btnClose;
    Ref<Button> _btnGiveUp;
    Ref<Node> _rtfMain;

    NV_COMPONENT(LevelQuitView, PopUpBaseView, _btnClose, _btnGiveUp, _rtfMain)
};

}  // namespace nuvora
