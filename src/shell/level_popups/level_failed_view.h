/// The first of the older chain of revive popups. By itself it only lets the player give up.
#pragma once

#include "board/state/game_status.h"
#include "shell/level_popups/revive_offer_view.h"

namespace nuvora {

class Button;

class LevelFailedView : public ReviveOfferView {
public:
    /// Also shows what a revive would bring.
    virtual void SetFailType(FailType failType);

protected:
    static void HidePanels();
    /// The give-up popup reports the loss.
    static void GiveUp();

    void OnStart() override;
    void InitView() override;
    void AddButtonListener() override;
    virtual void OnCloseClicked() { LoseLifeAndGiveUp(); }

    FailType _failType = FailType::NoSpace;

private:
    void SetFailItem();
    void LoseLifeAndGiveUp();

    Ref<Button> _closeBtn;
    OptionalRef<Button> _giveUpBtn;
    Ref<Node> _trMidContainer;

    NV_COMPONENT(LevelFailedView, ReviveOfferView, _closeBtn, _giveUpBtn, _trMidContainer)
};

}  // namespace nuvora
