/// What a leaderboard row shows: medal or number, avatar, name, the rank's chest and the tokens.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

class Button;
class CommonAvatarName;
class Image;
class Text;
struct RankReward;
struct TopListModel;

/// The player's move that a screen has to show.
struct RankChange {
    /// 0 when no screen has shown a rank yet.
    int lastRank = 0;
    int currentRank = 0;
    bool hasBeenShown = false;

    bool IsClimb() const { return lastRank > 0 && currentRank < lastRank; }
    /// Until a climb has been shown, rows stand in the order that they had before it.
    int DisplayedRank(int rank) const;
};

class TokenLeaderboardRankItemContent final : public Component {
public:
    void Init(bool isSelf, const TopListModel& info, const RankReward& rewards, const RankChange& change);
    void SetDisplayedTokenScore(int score);
    /// As displayed.
    int Rank() const { return _rank; }
    /// Where tokens fly to.
    Vec2 StarPos() const;

private:
    void OnWake() override;
    void ShowRank(bool isSelf);
    void ShowReward(const RankReward& rewards);
    void OnRewardBtnClicked();

    Ref<Image> _bg;
    Ref<Image> _top3RankBg;
    Ref<Text> _rankText;
    /// Also fills in the plain and the golden name.
    Ref<CommonAvatarName> _avatarName;
    Ref<Text> _tokenCount;
    Ref<Node> _rewardObj;
    Ref<Image> _rewardIcon;
    Ref<Node> _starTrans;
    Ref<Button> _rewardButton;
    RewardPairs _rewards;
    int _rank = 0;

    NV_COMPONENT(TokenLeaderboardRankItemContent, Component, _bg, _top3RankBg, _rankText, _avatarName, _tokenCount,
                 _rewardObj, _rewardIcon, _starTrans, _rewardButton)
};

}  // namespace nuvora
