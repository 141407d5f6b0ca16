/// The tiers of the league, as the event's reward configuration lists them from the lowest up.
#pragma once

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

enum class LeagueTierChangeType { Upgrade = 0, Maintain = 1, Demote = 2 };
NV_ENUM(LeagueTierChangeType, Upgrade, Maintain, Demote)

/// Ranks up to `promote` move up, and those from `demote` on move down. Below 1, a bound means nobody.
struct RankZones {
    int promote = 0;
    int demote = 0;

    /// From "5;20". Nothing unless there are two pieces; one that is no number reads as 0.
    static std::optional<RankZones> Parse(const std::string& text);

    bool Promotes(int rank) const { return rank >= 1 && rank <= promote; }
    bool Demotes(int rank) const { return demote >= 1 && rank >= demote; }
};

inline constexpr double kMostTiers = 1000;

struct TokenLeaderboardLeagueTierModel {
    /// The tier's number, from 1.
    int stage = 0;
    int trophy_id = 0;
    std::string trophy_name;
    bool enable_streak_multiplier = false;
    /// The trios of tokens in each level.
    int level_token_group = 0;
    /// See `RankZones`.
    std::string rank_config;
    std::string rank_name;

    int TokensPerLevel() const;

    NV_RECORD(TokenLeaderboardLeagueTierModel, stage, trophy_id, trophy_name, enable_streak_multiplier,
              level_token_group, rank_config, rank_name)
    /// More trios than a level has screws already put a token on each of them. No league has a thousand tiers, and the
    /// tier view steps through those between two.
    NV_RANGES({"stage", 0, kMostTiers}, {"level_token_group", 0, 1000, OutOfRange::Clamp})
};

struct TokenLeaderboardLeagueTiersModel {
    std::vector<TokenLeaderboardLeagueTierModel> leaderboard_config;
    NV_RECORD(TokenLeaderboardLeagueTiersModel, leaderboard_config)
};

/// The entry of that number, counted from 1, or else the nearest. Null for an empty list.
template <class Entry>
const Entry* NearestEntry(const std::vector<Entry>& entries, int number) {
    return entries.empty() ? nullptr : &entries[std::clamp(number, 1, static_cast<int>(entries.size())) - 1];
}

}  // namespace nuvora
