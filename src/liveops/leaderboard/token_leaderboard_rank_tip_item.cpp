/*
 * Labels the separator with its zone's ranks, so that 4 and 10 give "4-10", and slides in the
 * whole node when no `_animRoot` is bound.
 */
#include "liveops/leaderboard/token_leaderboard_rank_tip_item.h"

#include <fmt/core.h>

#include "engine/scene/register.h"
#include "engine/text/text.h"

namespace nuvora {

NV_REGISTER(TokenLeaderboardRankTipItem)

void TokenLeaderboardRankTipItem::Init(int top, int bottom) { _rank->SetText(fmt::format("{0}-{1}", top, bottom)); }

void TokenLeaderboardRankTipItem::PlayAppearAnim() {
    Show();
    SlideIn(_animRoot ? *_animRoot : GetNode());
}

}  // namespace nuvora
