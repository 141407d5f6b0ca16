/// The last popup of a period: it says whether the player moves up, stays or moves down, and the carousel follows.
#pragma once

#include "liveops/leaderboard/token_leaderboard_popup.h"

namespace nuvora {

class Button;
class Text;
class TokenLeaderboardTierContent;

class TokenLeaderboardLeagueTierView final : public TokenLeaderboardPopup {
public:
    static void Show(Activity activity);

private:
    void AddButtonListener() override;
    void OnStart() override { ReportShown("rank_change"); }
    void InitView() override;
    /// The clip calls this.
    void OnShowAnimEnd();
    void PlayEffectLater(float delay, const Ref<Node>& effect, void (*playSound)());

    Ref<Text> _title;
    Ref<TokenLeaderboardTierContent> _tierContent;
    Ref<Text> _desc;
    Ref<Button> _continueBtn;
    Ref<Node> _upgradeEffect;
    Ref<Node> _downEffect;

    NV_COMPONENT(TokenLeaderboardLeagueTierView, TokenLeaderboardPopup, _title, _tierContent, _desc, _continueBtn,
                 _upgradeEffect, _downEffect, OnShowAnimEnd)
};

}  // namespace nuvora
