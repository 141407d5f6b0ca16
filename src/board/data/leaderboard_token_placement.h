/// Chooses which screws of a level become leaderboard tokens.
///
/// Tokens replace trios of one colour, so every colour stays a multiple of three. They go to the fewest top layers that
/// hold 40 % of the screws, and are spread over those layers and their jams by a schedule: every layer and jam has a
/// quota, and each step takes the trio that leaves the counts closest to the quotas' share so far. Nothing is random.
#pragma once

namespace nuvora {

struct LevelModel;

/// Turns up to `coupleCount` trios into tokens; fewer when the top layers run out of trios.
void PlaceLeaderboardTokens(LevelModel& level, int coupleCount);

}  // namespace nuvora
