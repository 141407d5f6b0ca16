/*
 * Plays token leaderboard periods against robots with fixed scores and checks tokens, ranks, tier
 * moves, rewards, the result card and the list layout. A typical test adjusts `rewards` and
 * `robots`, calls Join, which turns both into text and opens a period, then plays levels and calls
 * End. Tests that join more than once claim each period before the next Join, and the saved tier
 * carries over, which Join(0) relies on. The list tests need no league, and the last fixture races
 * through the shipped event file.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/core/csv_loader.h"
#include "league_test.h"
#include "liveops/leaderboard/token_leaderboard_claim_show_view.h"
#include "liveops/leaderboard/token_leaderboard_finish_view.h"
#include "liveops/leaderboard/token_leaderboard_ui_token_item.h"
#include "platform/files.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using enum LeagueTierChangeType;

struct RewardConfig : TokenLeaderboardRewardsModel {
    std::vector<TokenLeaderboardLeagueTierModel> leaderboard_config;
    NV_DERIVED_RECORD(RewardConfig, TokenLeaderboardRewardsModel, leaderboard_config)
};

/// Three tiers of nine tokens a level, against robots that stand at 100, 200, 300 and 400. The first two move up and
/// the last moves down; the winner gets 100 coins for each tier.
class TokenLeaderboardTest : public LeagueTest {
protected:
    // These defaults can still be changed until Join turns them into text. With the player there
    // are five places, so "2;5" promotes ranks 1 and 2 and demotes rank 5 alone.
    TokenLeaderboardTest() {
        for (int tier = 1; tier <= 3; ++tier) {
            rewards.leaderboard_config.push_back({tier, tier, "Cup", true, 3, "2;5", fmt::format("Tier {}", tier)});
            rewards.stage_rewards.push_back({tier, {{1, 1, {{1, 100 * tier}}, true}}});
        }
        robots.robot_config = {
            {1, 4, {{{1, 1}, {2, 1}, {3, 1}}}, {Statue(100), Statue(200), Statue(300), Statue(400)}}};
    }

    /// Tier 0 keeps the saved one.
    void Join(int tier = 1, int score = 0) {
        Open(ToJsonText(rewards), ToJsonText(robots), tier);
        league->OnStartLevel();
        league->AddGotGoal(score, "test");
    }

    std::vector<int> Gains(int wins) {
        std::vector<int> gains;
        for (int i = 0; i < wins; ++i) {
            Win();
            // Read after each win, since it holds what the latest win brought, not a total.
            gains.push_back(league->GainTokenCount());
        }
        return gains;
    }

    static int Coins() { return PlayerDataController::Instance().Coin(); }

    RewardConfig rewards;
    TokenLeaderboardRobotsModel robots;
};

TEST_F(TokenLeaderboardTest, TheStreakMultipliesTokensUntilALoss) {
    Join();
    // The streak multiplies up to 3: 9, 18, 27, then 27 again. The loss puts it back to 1, so the
    // total is 81 + 27 = 108, just past the robot at 100 and therefore rank 4.
    EXPECT_THAT(Gains(4), ElementsAre(9, 18, 27, 27));
    EXPECT_EQ(Restored()->Stage(), 3);
    league->OnLevelFailed();
    EXPECT_THAT(Gains(2), ElementsAre(9, 18));
    EXPECT_EQ(league->CurrentRank(), 4);
    EXPECT_EQ(league->LastRank(), 5);
    EXPECT_EQ(Restored()->CurrentScore(), 108);
}

TEST_F(TokenLeaderboardTest, ASavedStageBeyondItsRangeIsReportedAndTheStreakStartsAgain) {
    const auto save = [](int stage) {
        UserTokenLeaderBoardDataModel saved;
        saved.stage = saved.preStage = stage;
        SaveDataHelper::Save("UserTokenLeaderboardActivityData", saved);
    };
    // The largest int is the stage that could not be raised by one without overflow. It falls back
    // to 1, so the next win gives 2.
    save(std::numeric_limits<int>::max());
    Join(0);
    EXPECT_TRUE(Logged("UserTokenLeaderboardActivityData: stage is 2147483647, outside 1 to 1000; kept the default 1"));
    Win();
    EXPECT_EQ(league->Stage(), 2);
    for (const auto& [stage, read] : {std::pair{3, 3}, {1000, 1000}, {0, 1}, {-1, 1}, {1001, 1}}) {
        save(stage);
        EXPECT_EQ(Restored()->Stage(), read) << stage;
        // Checked both ways: 3 and the upper limit 1000 must leave no message, while 0, -1 and
        // 1001 must.
        EXPECT_EQ(Logged(fmt::format("stage is {},", stage)), stage != read) << stage;
    }
}

TEST_F(TokenLeaderboardTest, WithoutAMultiplierEveryWinCountsOnce) {
    // Turning the multiplier off leaves the streak running: each win brings 9, yet the stage still
    // reaches 3.
    rewards.leaderboard_config[0].enable_streak_multiplier = false;
    Join();
    EXPECT_THAT(Gains(2), ElementsAre(9, 9));
    EXPECT_EQ(league->Stage(), 3);

    End();
    league->OnClaimBtnClicked();
    // Tier 2 has its multiplier on, but without score weights a win brings 9 and the stage stays
    // at 1.
    robots.robot_config[0].score_weight_config = {};
    Join(2);
    EXPECT_THAT(Gains(2), ElementsAre(9, 9));
    EXPECT_EQ(league->Stage(), 1);
}

TEST_F(TokenLeaderboardTest, TheFinalRankMovesTheTierOnceAndTheNextPeriodOpensInIt) {
    // The order matters, as each period starts in the tier where the one before ended. A tie goes
    // to the player: 300 ranks second, behind only the robot at 400, while 299 ranks third. Rank 5
    // in tier 1 and rank 1 in tier 3 change nothing, having no tier to move to.
    const struct {
        int score, tier;
        LeagueTierChangeType change;
    } periods[] = {{0, 1, Maintain},  {300, 2, Upgrade},  {299, 2, Maintain},
                   {500, 3, Upgrade}, {500, 3, Maintain}, {99, 2, Demote}};
    for (const auto& [score, tier, change] : periods) {
        Join(0, score);
        End();
        // Two calls that follow the end of the period must together move the tier by one step, not
        // two.
        league->TryToFetchLeaderboardInfo();
        league->TryCloseActivity();
        EXPECT_EQ(league->LeagueTier(), tier) << score;
        EXPECT_EQ(league->TierChangeType(), change) << score;
        ASSERT_FALSE(league->HasBeenClosed());

        league->OnClaimBtnClicked();
        ASSERT_TRUE(league->HasBeenClosed());
        EXPECT_FALSE(SaveDataHelper::KeyExists("TokenLeaderboard_robots"));
        // After a claim, the next period has to wait until the controller has seen one more passed
        // level.
        EXPECT_FALSE(TokenLeaderboardActivity::CanStartNewPeriod());
        ActivityController::Instance().OnPassLevel();
        EXPECT_TRUE(TokenLeaderboardActivity::CanStartNewPeriod());
    }
}

TEST_F(TokenLeaderboardTest, TheRewardIsThatOfTheTierPlayedAndPaysOnceAcrossRestarts) {
    Join(2, 500);
    End();
    const int before = Coins();
    const auto restored = Restored();
    // The player already stands in tier 3 before claiming, yet the payment is the 200 coins of
    // tier 2, not 300.
    EXPECT_EQ(restored->LeagueTier(), 3);
    ASSERT_TRUE(restored->CanClaim());
    restored->ClaimReward(true);
    restored->ClaimReward(true);
    // A fresh object read from the save must also know that the reward was paid.
    Restored()->ClaimReward(true);
    EXPECT_EQ(Coins() - before, 200);
}

TEST_F(TokenLeaderboardTest, TheResultCardSaysOnlyWhatIsTrueOfTheRank) {
    // Rank 2 means promotion in tier 1 but only holding one's place in tier 3, which has no league
    // above it.
    const struct {
        int tier, score, rank;
        const char *title, *description;
    } ends[] = {{1, 500, 1, "Star Player!", "Top of the leaderboard. You owned this round!"},
                {1, 350, 2, "Star Player!", "Promotion earned. Next league, here you come!"},
                {2, 150, 4, "Keep Going!", "You held your own against other players. Just a bit more to go!"},
                {2, 50, 5, "Almost There!", "Lost a little ground. Comeback starts now!"},
                {3, 500, 1, "Star Player!", "Top of the leaderboard. You owned this round!"},
                {3, 350, 2, "Keep Going!", "You held your own against other players. Just a bit more to go!"}};
    for (const auto& [tier, score, rank, title, description] : ends) {
        Join(tier, score);
        End();
        league->TryCloseActivity();
        ASSERT_EQ(league->FinalRank(), rank);
        TokenLeaderboardClaimShowView::Show(league);
        RunFrames();
        const Ref<TokenLeaderboardClaimShowView> card = Scene::Find<TokenLeaderboardClaimShowView>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->GetNode().Find("Title")->Get<Text>()->GetText(), title) << tier << " " << rank;
        EXPECT_EQ(card->GetNode().Find("Desc")->Get<Text>()->GetText(), description) << tier << " " << rank;
        // Otherwise the next round's search could find this card, with the texts of the previous
        // rank.
        DestroyNodeOf(card);
        league->OnClaimBtnClicked();
        ActivityController::Instance().OnPassLevel();
    }
}

TEST_F(TokenLeaderboardTest, AnEndThatOnlyTheDeviceSawIsNotSettled) {
    // A score of 500 leads the field, so settling this period would show as a move to tier 2.
    Join(1, 500);
    league->SetStates(TypeOfActivityStates::LocalTimeEnd);
    Pass(kHour);
    EXPECT_EQ(league->States(), TypeOfActivityStates::Ongoing);
    EXPECT_FALSE(league->HasFetchedEnd());
    EXPECT_EQ(league->LeagueTier(), 1);
}

TEST_F(TokenLeaderboardTest, RanksAreLookedUpInTheirBands) {
    // Rank 3 lies in the first two bands and takes the narrower one. The third runs backwards,
    // from 5 to 3, and matches neither rank 3 nor 4. INT_MAX is just past the first band and
    // yields an empty reward.
    rewards.stage_rewards[0].rewards = {
        {1, INT_MAX - 1, {{1, 5}}, false}, {2, 3, {{1, 50}, {12, 1}}, true}, {5, 3, {{1, 9}}, true}};
    Join();
    EXPECT_EQ(league->GetRewardInfo(3), (RankReward{true, {{1, 50}, {12, 1}}, 2}));
    EXPECT_EQ(league->GetRewardInfo(4), (RankReward{false, {{1, 5}}, 1}));
    EXPECT_EQ(league->GetRewardInfo(INT_MAX), RankReward{});
}

TEST_F(TokenLeaderboardTest, AnEventWithoutTiersOrRobotsIsNoRaceAndClosesAtItsEnd) {
    const std::string tiers = ToJsonText(rewards), field = ToJsonText(robots);
    // In turn: no tiers, tiers that do not parse, no robots, robots that do not parse, and an
    // entry with a count but no robots behind it.
    const std::pair<std::string, std::string> events[] = {
        {"", field}, {"{oops", field}, {tiers, ""}, {tiers, "[1"}, {tiers, R"({"robot_config":[{"robot_count":5}]})"}};
    for (const auto& [rewardConfig, eventConfig] : events) {
        Open(rewardConfig, eventConfig);
        league->OnStartLevel();
        league->OnPassLevel();
        EXPECT_FALSE(league->HasJoined() || league->PlacesTokens() || league->TryToPopupPreview());
        End();
        EXPECT_FALSE(league->TryToPopupEndView());
        ASSERT_TRUE(league->HasBeenClosed());
        EXPECT_TRUE(TokenLeaderboardActivity::CanStartNewPeriod());
    }
}

TEST_F(TokenLeaderboardTest, TheMarkerHopsOntoTheCurrentStage) {
    Join();
    const Ref<Node> widget = Build("node Strip use=UI/TokenLeaderboard/TokenLeaderboardUITokenItem scale=0.01");
    widget->Get<TokenLeaderboardUITokenItem>()->Init(league);
    const Ref<Node> marker = widget->Find("Orange");
    const Vec2 start = marker->WorldPosition();
    Win();
    widget->Get<TokenLeaderboardUITokenItem>()->PlayJumpAnimation();
    // This stops in mid-hop, with the marker well above its start. A second later it must have
    // landed, one step to the right at the old height.
    RunSeconds(0.3);
    EXPECT_GT(marker->WorldPosition().y, start.y + 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(marker->WorldPosition(), start + Vec2(1.54f, 0)), 0, 1e-3);
}

TEST_F(TokenLeaderboardTest, EncouragementFitsTheStanding) {
    // Names, a blank row and types come before the data. Line f names an unknown parameter and is
    // reported, while the other lines stay usable.
    const TokenLeaderboardEncouragement lines(CSVLoader::LoadCSVFromContent(
        "Id,Type,Content,Params,AvailableAtHighestTier\n,,,,\ns,i,s,s,b\n"
        "a,0,far {0},Rank2Gap,\nb,1,near {0},Rank2Gap,\nc,2,up {0},RankLevelUp,\nd,3,reach {0},RankLevelUpgrade,False\n"
        "e,4,flee {0} {1},RankLevelMaintain|Rank1Gap,\nf,4,broken,Nonsense,\n"));
    RunFrames();
    EXPECT_TRUE(Logged("malformed encouragement line"));
    std::vector<TopListModel> rows(4);
    for (int i = 0; i < 4; ++i) rows[i].rank = i + 1, rows[i].score = 400 - 100 * i;
    // Ranks 1 and 2 move up and rank 4 moves down.
    const RankZones zones{2, 4};
    // The leader's line depends on the lead over rank 2: 100 still counts as near, 101 as far.
    EXPECT_EQ(lines.Generate({rows, 400, 1, 0, zones}), "near 100");
    EXPECT_EQ(lines.Generate({rows, 401, 1, 0, zones}), "far 101");
    EXPECT_EQ(lines.Generate({rows, 300, 2, 2, zones}), "up 2");
    EXPECT_EQ(lines.Generate({rows, 300, 2, 0, zones}), "");
    // Rank 4 is 200 - 100 short of staying up and 400 - 100 short of the lead. With the next flag
    // set, the line gives the 300 - 100 to promotion instead. The last flag rules out line d,
    // which is marked False, and leaves nothing to say.
    EXPECT_EQ(lines.Generate({rows, 100, 4, 0, zones}), "flee 100 300");
    EXPECT_EQ(lines.Generate({rows, 100, 4, 0, zones, true}), "reach 200");
    EXPECT_EQ(lines.Generate({rows, 200, 3, 0, zones, false, true}), "");

    // Below the top a gap is what is still to go, so a player already on the podium is not sent there.
    const TokenLeaderboardEncouragement podium(CSVLoader::LoadCSVFromContent(
        "Id,Type,Content,Params,AvailableAtHighestTier\n,,,,\ns,i,s,s,b\ng,3,podium {0},Rank3Gap,\n"));
    EXPECT_EQ(podium.Generate({rows, 300, 2, 0, RankZones{0, 9}}), "");
    EXPECT_EQ(podium.Generate({rows, 200, 3, 0, RankZones{0, 9}}), "");
    EXPECT_EQ(podium.Generate({rows, 100, 4, 0, RankZones{0, 9}}), "podium 100");
}

TEST(LeaderboardListTest, SeparatorsMakeRoomOnlyWhereATierCanBeLeft) {
    const auto layout = [](int stage, const char* zones) {
        return TokenLeaderboardListLayout({stage, 0, "", false, 0, zones, ""}, 3);
    };
    // Rows are 194 apart and a separator adds 93: rank 4 sits at 507.5 + 194 + 93 = 794.5, with
    // the tip midway at 651. The lower separator comes just above rank 8.
    const TokenLeaderboardListLayout middle = layout(2, "3;8");
    for (const auto& [rank, centre] : {std::pair{1, 119.5f}, {3, 507.5f}, {4, 794.5f}, {8, 1663.5f}}) {
        EXPECT_EQ(middle.RowCentre(rank), centre);
    }
    EXPECT_EQ(middle.UpTipCentre(), 651);
    EXPECT_EQ(middle.DownTipCentre(), 1520);
    EXPECT_EQ(middle.ContentHeight(10), 2146);
    EXPECT_EQ(middle.ContentHeight(3), 695);
    // The value 1 is the top. Centring rank 4 scrolls 794.5 - 500 = 294.5 out of 2146 - 1000 =
    // 1146. A view taller than the content has nothing to scroll and stays at 1.
    EXPECT_FLOAT_EQ(middle.ScrollPositionFor(4, 10, 1000), 1 - 294.5f / 1146);
    EXPECT_EQ(middle.ScrollPositionFor(10, 10, 3000), 1);

    EXPECT_EQ(layout(1, "3;8").ContentHeight(10), 2146 - 93);
    EXPECT_FALSE(layout(1, "3;8").HasDownTip());
    EXPECT_FALSE(layout(3, "3;8").HasUpTip());
    // Three numbers are not a valid pair of zones, so both separators disappear.
    EXPECT_EQ(layout(2, "3;8;9").ContentHeight(10), 2146 - 2 * 93);
}

TEST(LeaderboardListTest, AClimbStartsFromTheOldOrderAndTicksForPassedRanks) {
    std::vector<int> shown;
    // Row 7 holds the player, still shown as 10, and rows 8 to 10 show 7 to 9. Rows outside the
    // climb keep their rank.
    for (int rank = 6; rank <= 11; ++rank) shown.push_back(RankChange{10, 7}.DisplayedRank(rank));
    EXPECT_THAT(shown, ElementsAre(6, 10, 7, 8, 9, 11));
    for (const RankChange change : {RankChange{10, 7, true}, {0, 7}, {5, 7}}) EXPECT_EQ(change.DisplayedRank(7), 7);

    // The cues cut the duration into equal parts: four fall at fifths of a second, a single one at
    // the middle of 1.5.
    EXPECT_THAT(TokenLeaderboardFinishView::ClimbCueTimes(5, 1),
                ElementsAre(FloatEq(0.2f), FloatEq(0.4f), FloatEq(0.6f), FloatEq(0.8f)));
    EXPECT_THAT(TokenLeaderboardFinishView::ClimbCueTimes(1, 1.5f), ElementsAre(0.75f));
}

class ShippedLeagueTest : public LeagueTest {
protected:
    /// The final rank of a player who sits down twice a day, and loses one level in six.
    int Race(int tier, int levelsADay) {
        const json::Tree plan =
            json::Parse(Files::Read(SourceDir() / "content/server/events/token_leaderboard.json").value());
        Open(json::Dump(*json::Member(*plan, "reward_config")), json::Dump(*json::Member(*plan, "event_config")), tier);
        league->OnStartLevel();
        // Three days of two sittings, each followed by 12 hours. `levelsADay` must be even and at
        // least 2, as 1 would make the divisor below zero. With 14 there are 42 levels, 7 of them
        // lost.
        for (int level = 1; level <= 3 * levelsADay; ++level) {
            level % 6 == 0 ? league->OnLevelFailed() : Win();
            if (level % (levelsADay / 2) == 0) Pass(12 * kHour);
        }
        End();
        league->OnClaimBtnClicked();
        return league->FinalRank();
    }
};

TEST_F(ShippedLeagueTest, AnOrdinaryPlayerWinsTheFirstTierAndHigherOnesAskForMore) {
    EXPECT_EQ(Race(1, 14), 1);
    EXPECT_GT(Race(1, 2), 12);
    EXPECT_LE(Race(3, 14), 8);
    EXPECT_GT(Race(5, 14), 1);
    EXPECT_EQ(Race(5, 34), 1);
}

}  // namespace
}  // namespace nuvora
