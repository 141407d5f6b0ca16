/// The league's main screen: the tiers, the time left, the leaderboard and, pinned below it, the player's own row.
#pragma once

#include "liveops/leaderboard/token_leaderboard_list_view.h"

namespace nuvora {

class TokenLeaderboardTierContent;

class TokenLeaderboardView final : public TokenLeaderboardListView {
public:
    /// `onAllClosed` runs when it is left, unless that is to play a level.
    static void Show(Activity activity, std::string from, Action onAllClosed = {});

private:
    void AddButtonListener() override;
    void OnStart() override;
    void InitView() override;
    int RankBefore() const override { return _change.currentRank; }
    void OnSelfFilled(const TopListModel& record) override;
    void PlayViewAppearAnim() override;

    void OnCloseClicked();
    void OnTipClicked();
    void OnPlayClicked();

    Ref<Button> _closeBtn;
    Ref<Button> _tipBtn;
    Ref<Button> _playBtn;
    Ref<TokenLeaderboardTierContent> _tierContent;
    Ref<TokenLeaderboardRankItem> _selfItem;

    NV_COMPONENT(TokenLeaderboardView, TokenLeaderboardListView, _closeBtn, _tipBtn, _playBtn, _tierContent, _selfItem)
};

}  // namespace nuvora
