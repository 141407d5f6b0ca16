/// The older popup that offers an ad revive before a life is lost.
#pragma once

#include "shell/level_popups/revive_offer_view.h"

namespace nuvora {

class Button;

class LevelFailedLifeView final : public ReviveOfferView {
private:
    void OnWake() override { viewName = "level_failed_life"; }
    void AddButtonListener() override;
    void OnCloseClicked();

    Ref<Button> _btnClose;
    Ref<Button> _btnRevive;

    NV_COMPONENT(LevelFailedLifeView, ReviveOfferView, _btnClose, _btnRevive)
};

}  // namespace nuvora
