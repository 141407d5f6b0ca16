// The token leaderboard.

#include "drive/command.h"
#include "foundation/core/save_data_helper.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_tip_view.h"

namespace nuvora {
namespace {

// Puts the player into the open token league with a chosen tier and token count, and reports the
// standings. Everything but the league-open probe goes through this accessor, which throws when no
// league is open, so scripts can ask that probe first.
TokenLeaderboardActivity& League() {
    const auto league = TokenLeaderboardActivity::Opened();
    if (!league) throw std::runtime_error("no league is open");
    return *league;
}

/// Joins as a player who knows the intro and the rules.
const Command kLeague("league", [](Session& session, const Outline& line) {
    // Saved before joining, so that the tip already counts as shown by then.
    SaveDataHelper::Save(TokenLeaderboardTipView::kShownKey, true);
    League().JoinActivity();
    // Both fields are optional, and the tier is switched before the tokens are added.
    if (line.Field("tier")) League().DebugSwitchStage(line.Get<int>("tier"));
    if (line.Field("tokens")) League().AddGotGoal(line.Get<int>("tokens"), "debug");
    League().TryToFetchLeaderboardInfo();
    League().OnLeaderboardViewClosed();
    session.Step();
});

int RobotTokens() {
    const auto snapshot = League().Robots().GetLeaderBoardInfo(0);
    int sum = 0;
    // Adds up the scores in the list; an empty list gives 0.
    for (const TopListModel& row : snapshot.value().top_list) sum += row.score;
    return sum;
}

const Probe kProbes[] = {
    {"league-open", [] { return TokenLeaderboardActivity::Opened() != nullptr; }},
    {"league-tier", [] { return League().LeagueTier(); }},
    {"league-score", [] { return League().CurrentScore(); }},
    {"league-rank", [] { return League().CurrentRank(); }},
    {"league-multiplier", [] { return League().GetCurrentStageToken(); }},
    {"robot-tokens", RobotTokens},
};

}  // namespace
}  // namespace nuvora
