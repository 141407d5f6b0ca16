/// The older popup that revives a lost level for coins or with a bundle.
#pragma once

#include "shell/level_popups/level_failed_view.h"

namespace nuvora {

class Text;

class LevelRetryView : public LevelFailedView {
protected:
    void InitView() override;
    void AddButtonListener() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OnClose() override;
    void OnNoBundle() override { _character->SetActive(true); }
    virtual void OnReviveClicked();

    Ref<Text> _txtRevivePrice;
    int revivePrice = 250;

private:
    /// Fills the room that a bundle would take.
    Ref<Node> _character;
    Ref<Button> _reviveBtn;

    NV_COMPONENT(LevelRetryView, LevelFailedView, _txtRevivePrice, _character, _reviveBtn)
};

}  // namespace nuvora
