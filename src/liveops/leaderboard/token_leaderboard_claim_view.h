/// Opens the chest of the player's rank and lets its rewards fly out. It only shows: the result card has granted them.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "liveops/leaderboard/token_leaderboard_popup.h"

namespace nuvora {

class ActivityChestRewardItem;
class Animator;
class Button;
class CanvasGroup;
class Image;
class Template;
class Text;
class Tween;

class TokenLeaderboardClaimView final : public TokenLeaderboardPopup {
public:
    static void Show(Activity activity);

private:
    void AddButtonListener() override;
    void InitView() override;
    void OnClose() override;

    void ShowFrame(bool hasFrameReward);
    /// The clip calls this when the lid springs open.
    void ShowChestRewards();
    Tween FlyOut(int index, int count);
    void Claim();

    Ref<Button> _btnClaim;
    Ref<Node> _tsfRewardsContent;
    Asset<Template> _templateAnimItem;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _cg;
    Ref<Node> _rewardFrame;
    Ref<Image> _imgAvatar;
    Ref<Text> _tmpFrameCount;
    Ref<Node> _boxTrans;
    Ref<Image> _box1Img;
    Ref<Image> _boxOpenImg;
    Ref<Image> _box2Img;
    std::vector<Ref<ActivityChestRewardItem>> _rewardItems;

    NV_COMPONENT(TokenLeaderboardClaimView, TokenLeaderboardPopup, _btnClaim, _tsfRewardsContent, _templateAnimItem,
                 _animator, _cg, _rewardFrame, _imgAvatar, _tmpFrameCount, _boxTrans, _box1Img, _boxOpenImg, _box2Img,
                 ShowChestRewards)
};

}  // namespace nuvora
