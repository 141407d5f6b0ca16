/*
 * Turns a league tier's configured text and numbers into rank zones and a token count.
 */
#include "liveops/leaderboard/league_tiers.h"

#include "base/math.h"
#include "base/strings.h"

namespace nuvora {
namespace {

constexpr double kTokensPerGroup = 3;

}  // namespace

std::optional<RankZones> RankZones::Parse(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, ';');
    if (pieces.size() != 2) return std::nullopt;
    // "5;x" promotes ranks 1 to 5 and demotes nobody.
    return RankZones{ParseInt(pieces[0]).value_or(0), ParseInt(pieces[1]).value_or(0)};
}

int TokenLeaderboardLeagueTierModel::TokensPerLevel() const {
    // Four trios make 12 tokens.
    return TruncateToInt(level_token_group * kTokensPerGroup);
}

}  // namespace nuvora
