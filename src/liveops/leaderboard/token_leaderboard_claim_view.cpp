/*
 * Stages the opening of a chest in steps that hand over to one another. InitView fills the scene
 * and starts the clip; the clip calls ShowChestRewards, which sends the reward items out one
 * shortly after another. The claim button stays dead until the last item has settled; pressing it
 * fades the view out and closes it. Closing refreshes the coin counter and passes the same
 * activity on to the league tier view.
 */
#include "liveops/leaderboard/token_leaderboard_claim_view.h"

#include "board/data/player_data_controller.h"
#include "board/data/user_base_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "liveops/framework/activity_chest_reward_item.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_league_tier_view.h"
#include "liveops/leaderboard/token_leaderboard_sprites.h"
#include "shell/settings/common_avatar_name.h"

namespace nuvora {
namespace {

// Both tables are sized by this and read as [count - 1][index], so the count must lie between 1
// and 5.
constexpr int kMostShown = 5;
/// By the number of rewards: each flies to its turning point, then settles.
constexpr Vec2 kRewardMidPositions[kMostShown][kMostShown] = {
    {{0, 230}},
    {{-165, 270}, {165, 270}},
    {{-260, 154}, {0, 270}, {232, 120}},
    {{-415, 160}, {-185, 270}, {185, 270}, {415, 160}},
    {{-438, 15}, {-268, 180}, {0, 250}, {268, 180}, {438, 15}},
};
// Each row needs as many entries as its twin above: a forgotten one would silently become {0, 0}.
constexpr Vec2 kRewardPositions[kMostShown][kMostShown] = {
    {{0, 230}},
    {{-140, 224}, {140, 224}},
    {{-232, 120}, {0, 218}, {232, 120}},
    {{-384, 129}, {-161, 227}, {161, 227}, {384, 129}},
    {{-408, -14}, {-250, 140}, {0, 200}, {250, 140}, {408, -14}},
};

constexpr Vec2 kBelowFrame{0, -160};
constexpr Vec2 kChestMouth{0, 1.5f};
constexpr float kStartScale = 0.3f;
constexpr float kStagger = 2 / 60.f;
constexpr float kRiseTime = 13 / 60.f;
constexpr float kSettleTime = 0.15f;
constexpr float kFadeTime = 26 / 60.f;

bool IsFrame(const RewardPair& reward) {
    return reward.first == static_cast<int>(EnumRewardItem::TokenLeaderboardFrame);
}

}  // namespace

NV_REGISTER(TokenLeaderboardClaimView)

void TokenLeaderboardClaimView::Show(Activity activity) { Open<TokenLeaderboardClaimView>(std::move(activity)); }

void TokenLeaderboardClaimView::AddButtonListener() { _btnClaim->Clicked.Add(this, &TokenLeaderboardClaimView::Claim); }

void TokenLeaderboardClaimView::InitView() {
    const RankReward entry = _activity->GetRewardInfo();
    _btnClaim->SetInteractable(false);
    ShowFrame(std::ranges::any_of(entry.rewards, IsFrame));
    _box1Img->SetSprite(ChestSprite(entry.band));
    _boxOpenImg->SetSprite(ChestSprite(entry.band, "_Open"));
    _box2Img->SetSprite(ChestSprite(entry.band, "_1"));
    for (const RewardPair& reward : entry.rewards) {
        // The frame has a display of its own, set up by ShowFrame, so it takes no place among the
        // flying items.
        if (IsFrame(reward)) continue;
        _rewardItems.push_back(Instantiate<ActivityChestRewardItem>(_templateAnimItem, _tsfRewardsContent));
        _rewardItems.back()->Init(reward);
        // Hidden until FlyOut gives it a size. An item past the fifth is never sent out and so
        // stays hidden.
        _rewardItems.back()->GetNode().SetScale(0);
    }
    _animator->Play("TokenLeaderboardClaimBox");
}

void TokenLeaderboardClaimView::ShowFrame(bool hasFrameReward) {
    const UserBaseDataController& profile = UserBaseDataController::Instance();
    _rewardFrame->SetActive(hasFrameReward);
    _tsfRewardsContent->SetPosition(hasFrameReward ? kBelowFrame : Vec2(0));
    _imgAvatar->SetSprite(CommonAvatarName::AvatarSprite(std::to_string(profile.AvatarIndex())));
    _tmpFrameCount->SetText(std::to_string(profile.TokenLeaderboardFrameCount()));
    _tmpFrameCount->GetNode().SetActive(profile.TokenLeaderboardFrameCount() > 1);
}

void TokenLeaderboardClaimView::ShowChestRewards() {
    ScrewAudioPlayer::PlayRankBoxOpenSound();
    const int count = std::min(static_cast<int>(_rewardItems.size()), kMostShown);
    const auto enableClaim = [this] { _btnClaim->SetInteractable(true); };
    // With nothing to fly, as when a frame is the sole reward, no tween would complete and the
    // button would stay dead.
    if (count == 0) return enableClaim();
    Tween last;
    for (int i = 0; i < count; ++i) last = FlyOut(i, count);
    // The flights are equally long and each starts later than the one before, so the last to start
    // is the last to end. With five items it waits 4 * 2/60 s, rises for 13/60 s and settles for
    // 0.15 s, which makes 0.5 s.
    last.OnComplete(this, enableClaim);
}

Tween TokenLeaderboardClaimView::FlyOut(int index, int count) {
    const Ref<ActivityChestRewardItem> item = _rewardItems[index];
    // The start is taken from the chest in world space; the moves below then work with anchored
    // positions.
    item->GetNode().SetWorldPosition(_boxTrans->WorldPosition() + kChestMouth);
    item->GetNode().SetScale(kStartScale);
    item->Light();
    item->StartRotate();
    return Tween::Sequence(item)
        .AppendInterval(index * kStagger)
        .Append(Tween::AnchorMoveTo(item, kRewardMidPositions[count - 1][index], kRiseTime))
        .Join(Tween::ScaleTo(item, 1, kRiseTime))
        .Append(Tween::AnchorMoveTo(item, kRewardPositions[count - 1][index], kSettleTime));
}

void TokenLeaderboardClaimView::Claim() {
    // Blocks a second press during the fade, which would start another fade and another Close.
    _btnClaim->SetInteractable(false);
    Tween::FadeTo(_cg, 0, kFadeTime).Ease(Ease::InOutSine).OnComplete(this, [this] { Close(); });
}

void TokenLeaderboardClaimView::OnClose() {
    // The grant left the counters alone, so as not to give the chest's contents away.
    EventUtil::Trigger(Events::OnCoinChanged, PlayerDataController::Instance().Coin());
    TokenLeaderboardLeagueTierView::Show(_activity);
}

}  // namespace nuvora
