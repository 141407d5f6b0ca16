/// The separator that marks the promotion or the demotion zone in a leaderboard.
#pragma once

#include "liveops/leaderboard/token_leaderboard_list_item.h"

namespace nuvora {

class Text;

class TokenLeaderboardRankTipItem final : public TokenLeaderboardListItem {
public:
    /// The first and the last rank of the zone.
    void Init(int top, int bottom);
    void PlayAppearAnim() override;

private:
    Ref<Text> _rank;
    OptionalRef<Node> _animRoot;

    NV_COMPONENT(TokenLeaderboardRankTipItem, TokenLeaderboardListItem, _rank, _animRoot)
};

}  // namespace nuvora
