/// The leaderboard after a won level. The strip moves to the multiplier that counted and the tokens fly into the
/// player's row; if that gained places, the row is picked up, carried there while the list scrolls, and dropped.
#pragma once

#include "liveops/leaderboard/token_leaderboard_list_view.h"

namespace nuvora {

class CanvasGroup;
class TokenLeaderboardTierItem;
class TokenLeaderboardTokenItem;

class TokenLeaderboardFinishView final : public TokenLeaderboardListView {
public:
    static void Show(Activity activity, std::string from, Action onAllClosed);
    /// The moments of a climb at which a passed rank ticks: evenly spread, and never too close together.
    static std::vector<float> ClimbCueTimes(int ranksPassed, float duration);

private:
    void AddButtonListener() override;
    void OnStart() override;
    void InitView() override;
    void PlayAppearAnim() override;
    void InitRankItems() override;
    int RankBefore() const override;
    void OnSelfFilled(const TopListModel& record) override;
    void PlayViewAppearAnim() override;

    bool HasStrip() const { return _tokenContainer->Active(); }
    int StripStartStage() const;
    void PlayStripAnim();
    void PlayGainTokenFlyAnim(Action then);
    void PlayPlainPath();
    void PlayClimbPath();
    void PickUp();
    void Climb();
    void Drop();

    Ref<CanvasGroup> _cg;
    Ref<TokenLeaderboardTierItem> _tierItem;
    Ref<Node> _tokenContainer;
    Ref<TokenLeaderboardTokenItem> _tokenItem;
    /// Carries the climbing row, above the list and outside its mask.
    Ref<Node> _tempContainer;
    Ref<Text> _desc;
    Ref<Button> _continueBtn;
    int _selfScore = 0;

    NV_COMPONENT(TokenLeaderboardFinishView, TokenLeaderboardListView, _cg, _tierItem, _tokenContainer, _tokenItem,
                 _tempContainer, _desc, _continueBtn)
};

}  // namespace nuvora
