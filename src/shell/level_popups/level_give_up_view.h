/// Follows a refused revive. It reports the loss, and leads to another attempt or home.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;

class LevelGiveUpView final : public PopUpBaseView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void OnCloseClicked();
    void OnRetryClicked();

    Ref<Button> btnClose;
    Ref<Button> btnRetry;

    NV_COMPONENT(LevelGiveUpView, PopUpBaseView, btnClose, btnRetry)
};

}  // namespace nuvora
