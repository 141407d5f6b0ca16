/// Picks the line under the leaderboard that cheers the player on, from the table "TokenLeaderboardEncourageStrs".
#pragma once

#include <string>
#include <vector>

#include "liveops/leaderboard/league_tiers.h"

namespace nuvora {

class CSVTable;
struct TopListModel;

enum class TokenLeaderboardEncourageType {
    Top1More100 = 0,
    Top1Less100 = 1,
    UpgradeNot1 = 2,
    Maintain = 3,
    Demote = 4
};
NV_ENUM(TokenLeaderboardEncourageType, Top1More100, Top1Less100, UpgradeNot1, Maintain, Demote)

enum class TokenLeaderboardEncourageParamType {
    Rank1Gap,
    Rank2Gap,
    Rank3Gap,
    RankLevelUpgrade,
    RankLevelMaintain,
    RankLevelUp
};
NV_ENUM(TokenLeaderboardEncourageParamType, Rank1Gap, Rank2Gap, Rank3Gap, RankLevelUpgrade, RankLevelMaintain,
        RankLevelUp)

struct TokenLeaderboardEncourageStrModel {
    std::string id;
    TokenLeaderboardEncourageType type{};
    /// An English text, with a placeholder for each parameter.
    std::string str;
    std::vector<TokenLeaderboardEncourageParamType> paramTypes;
    bool availableAtHighestTier = true;
};

/// Where the player stands in the race.
struct LeagueStanding {
    const std::vector<TopListModel>& rows;
    int score = 0;
    int rank = 0;
    /// Places gained since the screens last showed the rank.
    int rankUp = 0;
    RankZones zones = {};
    bool isLowestTier = false;
    bool isHighestTier = false;

    TokenLeaderboardEncourageType GetEncourageType() const;
    /// 0 when nobody holds that rank.
    int GetScoreGapToRank(int target) const;
    int GetEncourageParamValue(TokenLeaderboardEncourageParamType param) const;
};

class TokenLeaderboardEncouragement final {
public:
    /// A row with an unknown type or parameter is logged and left out.
    explicit TokenLeaderboardEncouragement(const CSVTable& table);

    /// One of the lines that fit, translated and filled in; empty when none does.
    std::string Generate(const LeagueStanding& standing) const;

private:
    std::vector<TokenLeaderboardEncourageStrModel> encourageStrModels;
};

}  // namespace nuvora
