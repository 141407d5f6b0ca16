/// Takes a life for a lost level and reports the loss. Another attempt needs a life that is left.
#pragma once

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class LocalizationCustomText;

class LevelFailedNewView final : public PopUpBaseView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void ShowInfiniteLife();
    void OnRetryClicked();
    void OnCloseClicked();

    OptionalRef<Button> _btnClose;
    Ref<Button> _btnRetry;
    /// The "-1" on the heart.
    Ref<Node> _goCoun;
    Ref<Image> _imgIcon;
    Ref<LocalizationCustomText> _customLevelText;

    NV_COMPONENT(LevelFailedNewView, PopUpBaseView, _btnClose, _btnRetry, _goCoun, _imgIcon, _customLevelText)
};

}  // namespace nuvora
