/// The result card of a period that has ended: rank, score and reward. Its button grants the reward; then the chest
/// popup follows, or coins fly to the counter, and after either the league result.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "liveops/leaderboard/token_leaderboard_popup.h"

namespace nuvora {

class ActivityChestRewardItem;
class Animator;
class Button;
class CanvasGroup;
class CoinPanel;
class CommonAvatarName;
class Image;
class Text;
struct TextStyle;

class TokenLeaderboardClaimShowView final : public TokenLeaderboardPopup {
public:
    static void Show(Activity activity);

private:
    void AddButtonListener() override;
    void InitView() override;
    void Validate() const override;

    void ShowPlayer(int look);
    void ShowRank(int rank);
    void ShowReward();
    void ShowVerdict();
    void OnClaimClicked();
    void FlyCoins();

    // The clips call these.
    void OnAppearAnimationEnd();
    void OnDisappearAnimationEnd();

    Ref<Text> _title;
    Ref<Image> _infoBg1;
    Ref<Image> _infoBg2;
    Ref<CommonAvatarName> _avatarName;
    Ref<Text> _nameTmp;
    Ref<Image> _starBg;
    Ref<Text> _starCountTmp;
    Ref<Image> _top3Rank;
    Ref<Node> _otherRank;
    Ref<Text> _otherRankTmp;
    Ref<Text> _desc;
    Ref<ActivityChestRewardItem> _rewardItem;
    Ref<Image> _boxImg;
    Ref<Button> _claimBtn;
    /// One for each look.
    std::vector<Asset<TextStyle>> _starCountMaterials;
    Ref<Animator> _animator;
    Ref<CoinPanel> _coinPanel;
    Ref<CanvasGroup> _coinPanelCg;

    NV_COMPONENT(TokenLeaderboardClaimShowView, TokenLeaderboardPopup, _title, _infoBg1, _infoBg2, _avatarName,
                 _nameTmp, _starBg, _starCountTmp, _top3Rank, _otherRank, _otherRankTmp, _desc, _rewardItem, _boxImg,
                 _claimBtn, _starCountMaterials, _animator, _coinPanel, _coinPanelCg, OnAppearAnimationEnd,
                 OnDisappearAnimationEnd)
};

}  // namespace nuvora
