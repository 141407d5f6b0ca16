/// The rules of the league: once by itself at a level's start, and from the leaderboard's info button.
#pragma once

#include <string_view>

#include "liveops/leaderboard/token_leaderboard_popup.h"

namespace nuvora {

class Button;

class TokenLeaderboardTipView final : public TokenLeaderboardPopup {
public:
    static constexpr std::string_view kShownKey = "UserHasShownTokenLeaderboardTip";
    static inline bool isShowing = false;

    static void Show(Activity activity, Action closeAction = {});

private:
    void AddButtonListener() override;
    void OnStart() override;
    void InitView() override;
    void OnClose() override { isShowing = false; }
    void OnDestroy() override;

    Ref<Button> _clickBtn;
    Action _closeAction;

    NV_COMPONENT(TokenLeaderboardTipView, TokenLeaderboardPopup, _clickBtn)
};

}  // namespace nuvora
