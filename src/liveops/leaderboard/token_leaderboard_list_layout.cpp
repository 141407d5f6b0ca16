/*
 * Turns ranks into distances by counting the rows and separators above them, so everything here
 * rests on `TopBelow`. The constructor clears a zone that the tier can't have, and with it that
 * separator's space.
 */
#include "liveops/leaderboard/token_leaderboard_list_layout.h"

#include "base/math.h"

namespace nuvora {
namespace {

using List = TokenLeaderboardListLayout;

/// Where whatever follows so many rows and separators begins.
float TopBelow(int rows, int separators) {
    return List::TopPadding + rows * (List::ItemHeight + List::Spacing) +
           separators * (List::ItemTipHeight + List::Spacing);
}

}  // namespace

TokenLeaderboardListLayout::TokenLeaderboardListLayout(const TokenLeaderboardLeagueTierModel& tier, int tierCount)
    : _zones(RankZones::Parse(tier.rank_config).value_or(RankZones{})) {
    if (tier.stage >= tierCount) _zones.promote = 0;
    if (tier.stage < 2) _zones.demote = 0;
}

int TokenLeaderboardListLayout::SeparatorsAbove(int rank) const {
    return (HasUpTip() && rank > PromoteTop()) + _zones.Demotes(rank);
}

// With separators after rank 3 only, rank 4 has three rows and one separator above it: 25 + 3 *
// 194 + 93 + 94.5 = 794.5.
float TokenLeaderboardListLayout::RowCentre(int rank) const {
    return TopBelow(rank - 1, SeparatorsAbove(rank)) + ItemHeight / 2;
}

float TokenLeaderboardListLayout::UpTipCentre() const { return TopBelow(PromoteTop(), 0) + ItemTipHeight / 2; }

float TokenLeaderboardListLayout::DownTipCentre() const {
    return TopBelow(DemoteFrom() - 1, HasUpTip() && PromoteTop() < DemoteFrom()) + ItemTipHeight / 2;
}

float TokenLeaderboardListLayout::ContentHeight(int rowCount) const {
    if (rowCount == 0) return TopPadding;
    float height = RowCentre(rowCount) + ItemHeight / 2 + BotPadding;
    if (HasUpTip() && PromoteTop() <= rowCount) height = std::max(height, UpTipCentre() + ItemTipHeight / 2);
    // The demotion separator may stand just below the last row, hence the + 1; the row's own
    // bottom would then cut it off.
    if (HasDownTip() && DemoteFrom() <= rowCount + 1) height = std::max(height, DownTipCentre() + ItemTipHeight / 2);
    return height;
}

float TokenLeaderboardListLayout::ScrollPositionFor(int rank, int rowCount, float viewportHeight) const {
    // If 1000 is hidden, the viewport is 800 high and the row's centre is at 600, the position is
    // 1 - 200 / 1000 = 0.8. Content that fits stays at the top.
    const float hidden = ContentHeight(rowCount) - viewportHeight;
    return hidden > 0 ? 1 - Clamp01((RowCentre(rank) - viewportHeight / 2) / hidden) : 1;
}

}  // namespace nuvora
