/// Asks before the home button leaves a running level, which waits meanwhile.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;

class LoseLifeGiveUpView final : public PopUpBaseView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void OnClose() override;
    void OnGiveUpClicked();
    void OnCloseClicked();

    Ref<Node> _trMidContainer;
    Ref<Button> _closeBtn;
    Ref<Button> _clickBtn;

    NV_COMPONENT(LoseLifeGiveUpView, PopUpBaseView, _trMidContainer, _closeBtn, _clickBtn)
};

}  // namespace nuvora
