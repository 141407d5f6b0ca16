/*
 * Tests the robots that fill a leaderboard, from a single decision up to a whole table.
 * RobotStrategy turns a pattern and a situation into a chance and a step, Robot applies them at
 * each judgement and catches up after time away, and RobotsManager makes a set of robots and ranks
 * the player among them. Fixed bounds, a chance of 100 and single weights take the randomness out,
 * so most results are exact.
 */
#include <limits>
#include <set>

#include "base/json.h"
#include "foundation/core/save_data_helper.h"
#include "league_test.h"
#include "liveops/leaderboard/robot.h"

namespace nuvora {
namespace {

constexpr TypeOfActivity kKind = TypeOfActivity::TokenLeaderboard;

class RobotsTest : public LeagueTest {
protected:
    /// A robot that gains one point at every judgement.
    static RobotModel Walker(int secondsAStep) {
        // Starts from a statue and changes only what makes it move. The statue's cap of 1,000,000
        // remains unless a test lowers it.
        RobotModel model = Statue(0);
        model.robot_type = RobotType::Uniform;
        model.forward_probability_config = R"({"probability":100})";
        model.score_increase_normal = R"({"weight_models":[{"score":1,"weight":1}]})";
        model.judging_duration_lower = model.judging_duration_upper = secondsAStep;
        return model;
    }

    static std::vector<TopListModel> Generate(std::vector<RobotModel> patterns, int count, int playerScore = 0) {
        RobotsManager robots;
        robots.InitNew(kKind, RobotsModel{1, count, {}, std::move(patterns)});
        robots.GenerateNewRobots(WallClock::NowSeconds() + kPeriod);
        // The rows include the player, so there is one more than there are robots.
        return robots.GetLeaderBoardInfo(playerScore).value().top_list;
    }

    void Start(const RobotModel& model, int lifetime) {
        robot.InitNew(kKind, "Ada", "1", "1", model, WallClock::NowSeconds(), WallClock::NowSeconds() + lifetime);
    }

    Robot robot;
};

TEST(RobotStrategyTest, EachStrategyHasItsChance) {
    // Compares the robot's score with the fourth value: 100 against 100 still counts as behind and
    // gives 70, 101 gives 10. An empty situation gives 0.
    const std::string chasing = R"({"less_probability":70,"greater_probability":10})";
    // Chances alternate with hours: 80 up to 2 hours, 50 up to 6 and 20 from then on. So second
    // 7199 gives 80, second 7200 gives 50 and second 21600 gives 20.
    const std::string time = R"({"probability":"80,2,50,6,20"})";
    // A score of 7 against a start of 7 is still before it, and 8 is after.
    const std::string start = R"({"before_probability":5,"after_probability":60})";
    // Text that cannot be read and an unknown type both give a chance of 0, so such a robot stands
    // still.
    const struct {
        RobotType type;
        std::string text;
        RobotSituation situation;
        int chance;
    } cases[] = {
        {RobotType::Chasing, chasing, {100, 0, 0, 100}, 70},
        {RobotType::Chasing, chasing, {101, 0, 0, 100}, 10},
        {RobotType::Chasing, chasing, {}, 0},
        {RobotType::Time, time, {0, 0, 7199}, 80},
        {RobotType::Time, time, {0, 0, 7200}, 50},
        {RobotType::Time, time, {0, 0, 21600}, 20},
        {RobotType::Time, R"({"probability":"30"})", {0, 0, 99999}, 30},
        {RobotType::Time, R"({"probability":"80,soon,50"})", {}, 0},
        {RobotType::RandomStart, start, {7, 7}, 5},
        {RobotType::RandomStart, start, {8, 7}, 60},
        {RobotType::Uniform, R"({"probability":33})", {}, 33},
        {RobotType::Uniform, "{oops", {}, 0},
        {static_cast<RobotType>(9), R"({"probability":33})", {}, 0},
    };
    for (const auto& [type, text, situation, chance] : cases) {
        RobotModel model;
        model.robot_type = type;
        model.forward_probability_config = text;
        EXPECT_EQ(RobotStrategy(model).ChanceToMove(situation), chance) << text << ", score " << situation.score;
    }
}

TEST(RobotStrategyTest, AStepIsALevelsTokensOrAShareOfTheGap) {
    RobotModel model;
    // A weight of 0 is never drawn, which leaves 5 as the only outcome.
    model.score_increase_normal = R"({"weight_models":[{"score":9,"weight":0},{"score":5,"weight":3}]})";
    const auto step = [&](RobotSituation situation) { return RobotStrategy(model).JudgeScoreIncreaseCount(situation); };
    EXPECT_EQ(step({}), 5);
    // The flag decides whether the drawn score is multiplied by the level's tokens, 5 * 12, or
    // replaced by them.
    EXPECT_EQ(step({.league = {{true, 12}}}), 60);
    EXPECT_EQ(step({.league = {{false, 12}}}), 12);

    model.score_increase_type = ScoreIncreaseType::PlayerScore;
    EXPECT_EQ(step({400, 0, 0, 1000}), 0);
    // Half of the gap to 1000, but not beyond 90 percent of it. From 400 that is 300. From 850 it
    // would be 75, which is cut to 50 so as to stop at 900. From 950 there is no step.
    model.score_increase_config = R"({"less_lower":50,"less_upper":50,"catchup_ratio_limit":90})";
    for (const auto& [score, gain] : {std::pair{400, 300}, {850, 50}, {950, 0}, {1200, 0}}) {
        EXPECT_EQ(step({score, 0, 0, 1000}), gain) << score;
    }
}

TEST_F(RobotsTest, MovesByItsTimerAndCatchesUpFromTheSaveUntilItsEnd) {
    Start(Walker(6), 500);
    // Just past the first judgement, which is due after 6 seconds.
    RunSeconds(6.1);
    EXPECT_EQ(robot.Data().score, 1);

    WallClock::Advance(360);
    Robot loaded;
    // The key is made of the kind, the name and the id given in Start.
    ASSERT_TRUE(loaded.InitFromLocal(kKind, "TokenLeaderboard_Ada_1"));
    EXPECT_EQ(loaded.Data().score, 1 + 59);
    WallClock::Advance(1'000'000);
    loaded.AfterSyncTime();
    // A life of 500 seconds holds 83 steps of 6, and the time after its end adds none.
    EXPECT_EQ(loaded.Data().score, 83);

    loaded.ClearData();
    EXPECT_FALSE(Robot().InitFromLocal(kKind, "TokenLeaderboard_Ada_1"));
}

TEST_F(RobotsTest, ADamagedSaveCatchesUpBoundedly) {
    // A time long past, one at the lowest value and one in the far future.
    for (const int64_t lastUpdate :
         {int64_t{0}, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        Start(Walker(1), kPeriod);
        RobotDataModel damaged = robot.Data();
        damaged.start_timestamp = damaged.last_update_timestamp = lastUpdate;
        SaveDataHelper::Save(damaged.robot_id, ToJsonText(damaged));

        Robot loaded;
        ASSERT_TRUE(loaded.InitFromLocal(kKind, damaged.robot_id));
        EXPECT_LE(loaded.Data().last_update_timestamp, WallClock::NowSeconds()) << lastUpdate;
        // The walker's own cap is ten times higher, so it is the catching up itself that has to be
        // bounded.
        EXPECT_LE(loaded.Data().score, 100'000) << lastUpdate;
    }
}

TEST_F(RobotsTest, AJudgementTakesAtLeastASecondAndRespectsTheCap) {
    // With a duration of 0 the time would not advance from one judgement to the next, so it counts
    // as one second.
    RobotModel model = Walker(0);
    model.final_score_upper = 150;
    Start(model, kPeriod);
    WallClock::Advance(101);
    robot.SyncTimeAndScore();
    // One less than the 101 seconds that have passed.
    EXPECT_EQ(robot.Data().score, 100);
    robot.DebugRunSeconds(500);
    EXPECT_EQ(robot.Data().score, 150);
}

TEST_F(RobotsTest, ASetHasEveryPatternAndEndsWhenWeightsOrNamesRunOut) {
    std::vector<RobotModel> patterns{Statue(30), Statue(20), Statue(10)};
    // Each pattern appears once even when fewer robots are asked for. The added 1 is the player.
    EXPECT_EQ(Generate(patterns, 2).size(), 3u + 1);
    // No pattern has a weight yet, so nothing can be drawn for the other seven places.
    EXPECT_EQ(Generate(patterns, 10).size(), 3u + 1);

    patterns[1].weight = 4;
    const std::vector<TopListModel> rows = Generate(patterns, 10);
    // One for the pattern itself and the seven remaining places, as only this pattern can be
    // drawn.
    EXPECT_EQ(std::ranges::count(rows, 20, &TopListModel::score), 8);
    EXPECT_GE(std::ranges::count(rows, "101", [](const TopListModel& row) { return row.user_info.frame_url; }), 3);

    // The supply of names ends the set long before the count does, and no id is given out twice.
    const std::vector<TopListModel> crowd = Generate(patterns, INT_MAX);
    std::set<std::string> ids;
    for (const TopListModel& row : crowd) ids.insert(row.user_id);
    EXPECT_EQ(ids.size(), crowd.size());
}

TEST_F(RobotsTest, ThePlayerWinsTiesExceptWithNothing) {
    // The robots have 50, 30, 30 and 0. With 30 the player stands second, ahead of both equals,
    // but with 0 comes last, behind the robot that also has 0.
    for (const auto& [score, rank] : {std::pair{51, 1}, {30, 2}, {29, 4}, {0, 5}}) {
        const auto rows = Generate({Statue(30), Statue(0), Statue(50), Statue(30)}, 4, score);
        EXPECT_EQ(rows[rank - 1].user_id, "") << score;
        EXPECT_EQ(rows[rank - 1].rank, rank);
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &TopListModel::score));
    }
}

}  // namespace
}  // namespace nuvora
