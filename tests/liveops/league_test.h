/// Opens a token leaderboard without a server, and plays its levels without a board.
#pragma once

#include <gmock/gmock.h>

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_tip_view.h"
#include "platform/wall_clock.h"
#include "support/engine_test.h"

namespace nuvora {

// Each test calls Open first, as the other helpers work on the league it stores. Win fills in the
// tokens that a board would have yielded, while Pass and End move the wall clock and hand the new
// time to the league without running frames.
class LeagueTest : public EngineTest {
protected:
    static constexpr int kHour = 3600;
    static constexpr int kPeriod = 72 * kHour;

    LeagueTest() {
        MountContent();
        PlayerDataController::Instance().InitData();
        // Marks the tip as already shown before any league opens.
        SaveDataHelper::Save(TokenLeaderboardTipView::kShownKey, true);
    }

    /// A robot that keeps its score.
    static RobotModel Statue(int score) {
        RobotModel model;
        // Equal bounds leave a random draw just one possible value, so scores and times are exact.
        model.initial_score_lower = model.initial_score_upper = score;
        model.judging_duration_lower = model.judging_duration_upper = 600;
        model.final_score_upper = 1'000'000;
        return model;
    }

    void Open(const std::string& rewardConfig, const std::string& eventConfig, int tier = 1) {
        UserTokenLeaderBoardDataModel saved;
        saved.leagueTier = tier;
        // Saved before the opening, which then finds the tier. With a tier of 0 nothing is
        // written, and the league starts as for a new player.
        if (tier > 0) SaveDataHelper::Save("UserTokenLeaderboardActivityData", saved);
        ActivityInfoResultModel event;
        event.event_id = "league";
        // A new number each time, so that a test can open one league after another.
        event.period = ++_period;
        event.cur_timestamp = WallClock::NowMs();
        // Play and summary end together, so there is no summary phase in between.
        event.end_timestamp = event.summary_end_timestamp = event.cur_timestamp + kPeriod * 1000;
        event.event_info.reward_config = rewardConfig;
        event.event_info.event_config = eventConfig;
        ActivityController::Instance().TryOpenNewActivity(TypeOfActivity::TokenLeaderboard, event, 1);
        league = TokenLeaderboardActivity::Opened();
    }

    void Win() {
        league->OnStartLevel();
        GameDataController& level = GameDataController::Instance();
        level.SetLeaderboardTokenEnable(league->PlacesTokens());
        level.ResetLeaderboardTokenData(false, 0, false, 1);
        // Collects every token that the current tier places in a level. They have to be there
        // before the level is reported as passed.
        for (int i = 0; i < league->CurrentLeagueTierModel()->TokensPerLevel(); ++i) level.AddLeaderboardToken();
        league->OnPassLevel();
    }

    /// As if the game had been closed for so long.
    void Pass(int seconds) {
        WallClock::Advance(seconds);
        league->AfterSyncTime(WallClock::NowSeconds());
    }

    void End() {
        // A whole period from now, which reaches the end however much of it has already passed.
        Pass(kPeriod);
        league->TryToFetchLeaderboardInfo();
    }

    /// What the next launch would make of the save.
    std::shared_ptr<TokenLeaderboardActivity> Restored() const {
        // A second object beside the live league, so a test can compare the two. The countdown is
        // set by hand, since the controller takes no part here.
        auto restored = std::make_shared<TokenLeaderboardActivity>(TypeOfActivity::TokenLeaderboard);
        restored->InitCountDown(0, league->EndTime());
        restored->InitFromLocal();
        return restored;
    }

    std::shared_ptr<TokenLeaderboardActivity> league;

private:
    int _period = 0;
};

}  // namespace nuvora
