/*
 * Reads the encouragement lines from the table once, then picks among them for a given standing.
 * The standing decides which type of line applies, and further conditions drop lines whose numbers
 * would make no sense for the player. One of those left is drawn at random, and its translated
 * text is filled with values computed from that same standing.
 */
#include "liveops/leaderboard/token_leaderboard_encouragement.h"

#include <algorithm>
#include <optional>

#include "base/strings.h"
#include "foundation/core/csv_table.h"
#include "foundation/localisation/localization_controller.h"
#include "liveops/framework/activity_models.h"
#include "platform/log.h"
#include "platform/random.h"

namespace nuvora {
namespace {

using Line = TokenLeaderboardEncourageStrModel;
using Type = TokenLeaderboardEncourageType;
using Param = TokenLeaderboardEncourageParamType;

// Measured in score, and inclusive: a lead of 100 is still narrow, 101 is not.
constexpr int kNarrowLead = 100;

// The defaults matter: a missing Type becomes -1, which has no enum name and so rejects the row. A
// missing AvailableAtHighestTier counts as true, since the word "false", in upper or lower case,
// is what turns it off.
std::optional<Line> ReadLine(const CSVRecord& row) {
    const auto cell = [&](const char* column) { return row.GetField(column).value_or(""); };
    Line line{cell("Id"),
              static_cast<Type>(row.GetInt("Type", -1)),
              cell("Content"),
              {},
              ToLower(Trim(cell("AvailableAtHighestTier"))) != "false"};
    if (EnumName(line.type).empty()) return std::nullopt;
    for (const std::string& name : Split(cell("Params"), '|')) {
        const std::optional<Param> param = ParseEnum<Param>(Trim(name));
        if (!param) return std::nullopt;
        line.paramTypes.push_back(*param);
    }
    return line;
}

/// The rank that a gap parameter measures to, if it is a fixed one.
std::optional<int> FixedTarget(Param param) {
    switch (param) {
        case Param::Rank1Gap:
            return 1;
        case Param::Rank2Gap:
            return 2;
        case Param::Rank3Gap:
            return 3;
        default:
            return std::nullopt;
    }
}

/// Below the top, a gap is the way still to go, so "Tokens to the podium" is no line for a player on it. At the top,
/// gaps are leads.
bool ChasesOnlyRanksAbove(const Line& line, int rank) {
    if (line.type == Type::Top1More100 || line.type == Type::Top1Less100) return true;
    // The target must be strictly above the player: at rank 3, Rank2Gap passes because 2 < 3, but
    // Rank3Gap does not. Parameters without a fixed target count as 0 and pass.
    return std::ranges::all_of(line.paramTypes, [rank](Param param) { return FixedTarget(param).value_or(0) < rank; });
}

bool Fits(const Line& line, const LeagueStanding& standing) {
    if (standing.isHighestTier && !line.availableAtHighestTier) return false;
    // A line about places gained needs some to tell of.
    if (standing.rankUp == 0 && std::ranges::count(line.paramTypes, Param::RankLevelUp) > 0) return false;
    return line.type == standing.GetEncourageType() && ChasesOnlyRanksAbove(line, standing.rank);
}

}  // namespace

Type LeagueStanding::GetEncourageType() const {
    // With nobody in second place the gap is 0, which counts as a narrow lead.
    if (rank == 1) return GetScoreGapToRank(2) <= kNarrowLead ? Type::Top1Less100 : Type::Top1More100;
    if (zones.Promotes(rank)) return Type::UpgradeNot1;
    // There is no tier to drop to from the lowest, so its demotion zone gets the Maintain lines.
    return zones.Demotes(rank) && !isLowestTier ? Type::Demote : Type::Maintain;
}

int LeagueStanding::GetScoreGapToRank(int target) const {
    const auto row = std::ranges::find(rows, target, &TopListModel::rank);
    // Absolute, so one call serves for leads and arrears alike; taken in double, so that scores
    // far apart can't overflow an int.
    return row == rows.end() ? 0 : TruncateToInt(std::abs(static_cast<double>(row->score) - score));
}

int LeagueStanding::GetEncourageParamValue(Param param) const {
    switch (param) {
        case Param::Rank1Gap:
            return GetScoreGapToRank(1);
        case Param::Rank2Gap:
            return GetScoreGapToRank(2);
        case Param::Rank3Gap:
            return GetScoreGapToRank(3);
        case Param::RankLevelUpgrade:
            return GetScoreGapToRank(zones.promote);
        case Param::RankLevelMaintain:
            // Aims at the rank just before zones.demote: 8 gives rank 7. The clamp keeps the
            // target from falling below 0 when no demotion rank is set.
            return GetScoreGapToRank(std::max(zones.demote, 1) - 1);
        case Param::RankLevelUp:
            return rankUp;
    }
    return 0;
}

TokenLeaderboardEncouragement::TokenLeaderboardEncouragement(const CSVTable& table) {
    for (const CSVRecord& row : table.DataRecords()) {
        if (const std::optional<Line> line = ReadLine(row)) {
            encourageStrModels.push_back(*line);
        } else {
            Log::Error("malformed encouragement line: {}", row.ToString());
        }
    }
}

std::string TokenLeaderboardEncouragement::Generate(const LeagueStanding& standing) const {
    std::vector<const Line*> candidates;
    for (const Line& line : encourageStrModels) {
        if (Fits(line, standing)) candidates.push_back(&line);
    }
    if (candidates.empty()) return {};
    const Line& line = *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    std::vector<std::string> values;
    // The values follow the order of the Params column, so that order has to match the
    // placeholders of the text.
    for (const Param param : line.paramTypes) values.push_back(std::to_string(standing.GetEncourageParamValue(param)));
    return FormatText(LocalizationController::Instance().GetLocalText(line.str), values);
}

}  // namespace nuvora
