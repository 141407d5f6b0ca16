/// Tells at the start of a timed level how long it may take.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class Text;

class TimeLimitLevelView final : public PopUpBaseView {
private:
    void InitView() override;
    void AddButtonListener() override;

    Ref<Text> _txtTime;
    Ref<Button> _btnOK;

    NV_COMPONENT(TimeLimitLevelView, PopUpBaseView, _txtTime, _btnOK)
};

}  // namespace nuvora
