/// The older question before a level is quit. The fail popup that follows takes the life and reports the loss.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;

class LevelQuitLifeView final : public PopUpBaseView {
private:
    void AddButtonListener() override;
    void OnCloseClicked();
    void OnExitClicked();

    Ref<Button> _btnClose;
    Ref<Button> _btnExit;

    NV_COMPONENT(LevelQuitLifeView, PopUpBaseView, _btnClose, _btnExit)
};

}  // namespace nuvora
