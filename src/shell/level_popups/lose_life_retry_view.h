/// The older last word on a level. Its one button retries or gives up, as the opener says; left alone, it gives up.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class Text;

class LoseLifeRetryView final : public PopUpBaseView {
public:
    void Init(bool canRetry);

private:
    void InitView() override;
    void AddButtonListener() override;
    void OnButtonClicked();
    void OnCloseClicked();

    Ref<Button> _closeBtn;
    Ref<Button> _clickBtn;
    Ref<Text> _clickText;
    bool _canRetry = false;

    NV_COMPONENT(LoseLifeRetryView, PopUpBaseView, _closeBtn, _clickBtn, _clickText)
};

}  // namespace nuvora
