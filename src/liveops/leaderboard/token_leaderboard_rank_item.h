/// One row of a leaderboard. It has one content for others and one for the player, which can be picked up and dropped.
#pragma once

#include "engine/scene/template.h"
#include "liveops/leaderboard/token_leaderboard_list_item.h"
#include "liveops/leaderboard/token_leaderboard_rank_item_content.h"

namespace nuvora {

/// What only the player's row has: a glow, its own content, the arrow of a climb and the burst where it lands.
class TokenLeaderboardOwnRow final : public Component {
public:
    TokenLeaderboardRankItemContent& Content() const { return *_own; }
    Image& Glow() const;
    Node& Arrow() const { return *_selfUpObj; }
    Node& Burst() const { return *_rankEffect; }

private:
    Ref<TokenLeaderboardRankItemContent> _own;
    Ref<Image> _selfAnimBg;
    Ref<Node> _selfUpObj;
    Ref<Node> _rankEffect;

    NV_COMPONENT(TokenLeaderboardOwnRow, Component, _own, _selfAnimBg, _selfUpObj, _rankEffect)
};

class TokenLeaderboardRankItem final : public TokenLeaderboardListItem {
public:
    /// `withAnim` leaves a running pick-up or drop alone.
    void Init(const TopListModel& info, const RankReward& rewards, const RankChange& change, bool withAnim);
    /// As displayed, and as the leaderboard has it.
    int Rank() const { return _rank; }
    int ListRank() const { return _listRank; }
    Vec2 StarTrans() { return Self().StarPos(); }
    void SetSelfDisplayedTokenScore(int score) { Self().SetDisplayedTokenScore(score); }

    void PlayAppearAnim() override;
    /// `onComplete` runs as soon as the row is in the air.
    void PlaySelfPickAnim(bool isUp, Action onComplete);
    void PlaySelfDownAnim(bool isPlayDownEffect, Action onComplete);

private:
    void ResetPose();

    /// Only one row of a list is ever the player's, so its parts are made when the row first becomes that.
    TokenLeaderboardOwnRow& Own();
    TokenLeaderboardRankItemContent& Self() { return Own().Content(); }

    Ref<TokenLeaderboardRankItemContent> _normal;
    Asset<Template> _ownParts;
    /// Above `_normal`; empty until the row is the player's.
    Ref<TokenLeaderboardOwnRow> _own;
    int _rank = 0;
    int _listRank = 0;

    NV_COMPONENT(TokenLeaderboardRankItem, TokenLeaderboardListItem, _normal, _ownParts)
};

}  // namespace nuvora
