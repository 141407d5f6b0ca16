/// Presents the league to a player who has not joined this period yet.
#pragma once

#include "liveops/leaderboard/token_leaderboard_popup.h"

namespace nuvora {

class Button;
class Image;
class Text;

class TokenLeaderboardPreview final : public TokenLeaderboardPopup {
public:
    static void Show(Activity activity, Action closeAction, Action continueAction, std::string from);
    /// Over the home screen, where continuing starts the level.
    static void ShowAtHome(const Activity& activity, std::string from);

private:
    void AddButtonListener() override;
    void OnStart() override;
    void InitView() override;
    void Leave(Action then);

    Ref<Button> _closeBtn;
    Ref<Button> _continueBtn;
    Ref<Text> _title;
    Ref<Text> _desc;
    Ref<Image> _trophy;
    Action _onCloseAction;
    Action _onContinueAction;

    NV_COMPONENT(TokenLeaderboardPreview, TokenLeaderboardPopup, _closeBtn, _continueBtn, _title, _desc, _trophy)
};

}  // namespace nuvora
