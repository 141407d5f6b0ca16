/// Where the rows and the two separators of a leaderboard stand. Distances run down from the top of the list.
#pragma once

#include "liveops/leaderboard/league_tiers.h"

namespace nuvora {

class TokenLeaderboardListLayout final {
public:
    static constexpr float TopPadding = 25;
    static constexpr float BotPadding = 0;
    static constexpr float Spacing = 5;
    static constexpr float ItemHeight = 189;
    static constexpr float ItemTipHeight = 88;

    /// Without separators.
    TokenLeaderboardListLayout() = default;
    /// Nobody leaves the highest tier upwards or the lowest downwards, so those lack a separator.
    TokenLeaderboardListLayout(const TokenLeaderboardLeagueTierModel& tier, int tierCount);

    bool HasUpTip() const { return _zones.promote > 0; }
    bool HasDownTip() const { return _zones.demote > 0; }
    int PromoteTop() const { return _zones.promote; }
    int DemoteFrom() const { return _zones.demote; }

    float RowCentre(int rank) const;
    float UpTipCentre() const;
    float DownTipCentre() const;
    float ContentHeight(int rowCount) const;
    /// The scroll position, 1 being the top, that brings a rank nearest to the middle of the viewport.
    float ScrollPositionFor(int rank, int rowCount, float viewportHeight) const;

private:
    int SeparatorsAbove(int rank) const;

    RankZones _zones;
};

}  // namespace nuvora
