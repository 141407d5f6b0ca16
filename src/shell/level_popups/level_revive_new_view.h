/// Offers to go on with a lost level, for an ad or with a bundle. Where a win streak is at stake, the first refusal
/// turns to a page that says so.
#pragma once

#include "shell/level_popups/revive_offer_view.h"

namespace nuvora {

class Button;
class WinStreakFailItem;

class LevelReviveNewView final : public ReviveOfferView {
private:
    void InitView() override;
    void AddButtonListener() override;
    void OnCloseClicked();
    void ShowWinStreakPage();

    Ref<Button> _btnClose;
    Ref<Button> _btnRevive;
    Ref<Node> _rtfMain;
    Ref<Node> _rtfReviveWay;
    Ref<WinStreakFailItem> _winStreakFailItem;
    bool _bNeedShowWinStreak = false;

    NV_COMPONENT(LevelReviveNewView, ReviveOfferView, _btnClose, _btnRevive, _rtfMain)
};

}  // namespace nuvora
