/*
 * Shows one leaderboard record: rank, avatar, score and chest. The rank shown is the one
 * `RankChange` gives, so before a climb has played the rows still look like the old standings.
 * `Init` sets `_rank` first because `ShowRank` reads it for medal, number and background.
 */
#include "liveops/leaderboard/token_leaderboard_rank_item_content.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "liveops/framework/activity_reward_tip_view.h"
#include "liveops/leaderboard/robot_activity_base.h"
#include "liveops/leaderboard/token_leaderboard_sprites.h"
#include "shell/settings/common_avatar_name.h"

namespace nuvora {
namespace {

// The background for the player's row, whatever the rank.
constexpr int kOwnLook = 5;

}  // namespace

NV_REGISTER(TokenLeaderboardRankItemContent)

int RankChange::DisplayedRank(int rank) const {
    // For a climb from 8 to 5, rank 5 is shown as 8, and 6, 7 and 8 as 5, 6 and 7: the player is
    // back in the old place and those overtaken move up by one. Ranks outside 5 to 8 are
    // unaffected, as is everything once the climb has been shown.
    if (!IsClimb() || hasBeenShown || rank < currentRank || rank > lastRank) return rank;
    return rank == currentRank ? lastRank : rank - 1;
}

void TokenLeaderboardRankItemContent::OnWake() {
    _rewardButton->Clicked.Add(this, &TokenLeaderboardRankItemContent::OnRewardBtnClicked);
}

void TokenLeaderboardRankItemContent::Init(bool isSelf, const TopListModel& info, const RankReward& rewards,
                                           const RankChange& change) {
    const UserInfoResultModel& user = info.user_info;
    _rank = change.DisplayedRank(info.rank);
    ShowRank(isSelf);
    _avatarName->Init(isSelf, user.picture_url, user.frame_url, user.tokenLeaderboard_Frame_count, user.has_gold_pass,
                      user.user_name);
    SetDisplayedTokenScore(info.score);
    ShowReward(rewards);
}

void TokenLeaderboardRankItemContent::ShowRank(bool isSelf) {
    // Decided by the displayed rank, so a medal gained in a climb appears only when the row is
    // filled again afterwards.
    const bool hasMedal = RankLook(_rank) <= kMedalCount;
    _top3RankBg->GetNode().SetActive(hasMedal);
    if (hasMedal) _top3RankBg->SetSprite(LeaderboardSprite("Rank_Medal_{0}", _rank));
    _rankText->GetNode().SetActive(!hasMedal);
    _rankText->SetText(std::to_string(_rank));
    _bg->SetSprite(LeaderboardSprite("Rank_List_Bg{0}", isSelf ? kOwnLook : RankLook(_rank)));
}

void TokenLeaderboardRankItemContent::ShowReward(const RankReward& rewards) {
    // Kept for the click, which comes later. Without a chest the button is disabled, and the icon
    // keeps its old sprite inside the hidden object.
    _rewards = rewards.rewards;
    _rewardObj->SetActive(rewards.isChest);
    _rewardButton->SetEnabled(rewards.isChest);
    if (rewards.isChest) _rewardIcon->SetSprite(ChestSprite(rewards.band));
}

void TokenLeaderboardRankItemContent::SetDisplayedTokenScore(int score) { _tokenCount->SetText(std::to_string(score)); }

Vec2 TokenLeaderboardRankItemContent::StarPos() const { return _starTrans->WorldPosition(); }

void TokenLeaderboardRankItemContent::OnRewardBtnClicked() {
    ActivityRewardTipView::Show(_rewards, _rewardIcon->GetNode().WorldPosition(), "token leaderboard");
}

}  // namespace nuvora
