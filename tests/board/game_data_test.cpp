/*
 * Checks the level list, the rules that a level must meet, the player's place in the list, prices,
 * ticker lines and praise. The tests run on the mounted content and share the data, player and
 * configuration singletons, which they set up through LoadList and Configure. Boards for the
 * overlap rules are built by hand from a few planks, and PraiseTest adds its own configuration and
 * counts boxes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/json.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/data/screw_game_config.h"
#include "board/flow/level_praise.h"
#include "board/model/level_check.h"
#include "board/world/plank_overlap.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/csv_loader.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using testing::ElementsAre;

class GameDataTest : public EngineTest {
protected:
    GameDataTest() { MountContent(); }

    static GameDataController& LoadList() {
        GameDataController::Instance().InitFromLocalBundle();
        return GameDataController::Instance();
    }

    // Starts from a fresh RemoteConfig each time, so nothing set by an earlier call is in the one
    // handed over.
    static void Configure(const std::function<void(RemoteConfig&)>& change) {
        RemoteConfig config;
        change(config);
        RemoteConfigCache::Instance().ReloadConfig(config);
    }

    PlayerDataController& player = PlayerDataController::Instance();
};

TEST_F(GameDataTest, EveryListedLevelCanBePlayed) {
    const GameDataController& data = LoadList();
    ASSERT_GT(data.LevelCount(), 0);
    EXPECT_EQ(data.GetLevelVersion(), "DoubleBox");
    for (int index = 0; index < data.LevelCount(); ++index) {
        const LevelPtr level = data.LoadLevelModelByIndex(index);
        // An assertion, because the level is dereferenced in the next lines.
        ASSERT_TRUE(level) << index;
        EXPECT_EQ(FindLevelDefect(*level), std::nullopt) << index;
        EXPECT_EQ(FindOverlappingPlanks(*level), std::nullopt) << index;
    }
    EXPECT_EQ(std::ssize(ScrewGameConfig::Current().ColorsConfig.LayerColors), kLayerColorCount);
}

/// One layer of these planks, numbered in order.
LevelModel LayerOf(const std::vector<JamModel>& planks) {
    LevelModel level;
    LayerModel& layer = level.layer_list.emplace_back();
    // Taken by value, so that the id is set on a copy and the caller's list stays as it was. Ids
    // start at 0, which is why a message can speak of plank 0.
    for (JamModel plank : planks) {
        plank.id = level.jam_id_count++;
        layer.jam_list.push_back(std::make_shared<JamModel>(plank));
    }
    return level;
}

/// A layer of heaps of beams, each beam 2.8 units long and 1.4 wide, every other one across the others.
LevelModel HeapsAt(const std::vector<std::pair<Vec2, int>>& heaps) {
    // The beams of a heap share one centre, so each lies over all the others: three beams make 3
    // pairs with 2 others each, four make 6 pairs with 3 others each. Crossed beams reach 1.4
    // units to every side, so heaps 3 units apart are 0.2 clear of each other.
    constexpr int kBeam = 11;
    std::vector<JamModel> planks;
    for (const auto& [place, beams] : heaps) {
        for (int i = 0; i < beams; ++i)
            planks.push_back({.jam_id = kBeam, .rotation = 90.f * (i % 2), .position = place});
    }
    return LayerOf(planks);
}

/// So many heaps of three, five units apart, and one of `last` beyond them.
LevelModel RowOfHeaps(int heaps, int last) {
    std::vector<std::pair<Vec2, int>> places;
    // Runs one step past the number of heaps, and that step places the last one.
    for (int i = 0; i <= heaps; ++i) places.emplace_back(Vec2(5.f * static_cast<float>(i), 0), i < heaps ? 3 : last);
    return HeapsAt(places);
}

/// Two gears of sixty parts each, the second this far to the right of the first and turned this far.
LevelModel TwoGears(float apart, float degrees) {
    constexpr int kGear = 267;
    return LayerOf({{.jam_id = kGear}, {.jam_id = kGear, .rotation = degrees, .position = {apart, 0}}});
}

TEST_F(GameDataTest, FewPlanksMayLieOverEachOther) {
    // At most 20 pairs may overlap. Six heaps of three make 18; a single beam beyond them adds
    // none, two add 1 for 19, and three add 3 for 21, which is too many. An empty message stands
    // for a board that passes.
    const std::pair<LevelModel, const char*> cases[] = {
        // Three units apart, lying or upright, beams keep clear of a heap.
        {HeapsAt({{{0, 0}, 3}, {{3, 0}, 1}, {{0, 3}, 2}, {{-3, 0}, 1}}), ""},
        {HeapsAt({{{0, 0}, 4}}), "plank 0 lies over more than 2 others in layer 0"},
        {RowOfHeaps(6, 1), ""},
        {RowOfHeaps(6, 2), ""},
        {RowOfHeaps(6, 3), "more than 20 pairs of planks lie over each other"},
        // A gear nudged over another's teeth is one pair with few parts that meet; one across the other, too many.
        {TwoGears(6.5f, 0), ""},
        {TwoGears(0, 20), "the parts of planks lie over each other in more than 100 places"},
    };
    for (const auto& [level, message] : cases) EXPECT_EQ(FindOverlappingPlanks(level).value_or(""), message) << message;
}

// They are made to be as slow as a level may be, and must stay playable for that.
TEST_F(GameDataTest, TheBenchmarksBoardsCanBePlayed) {
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NUVORA_SOURCE_DIR "/bench")) {
        if (entry.path().extension() != ".json") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const auto level = ParseJson<LevelModel>(text.str());
        EXPECT_EQ(FindLevelDefect(level), std::nullopt) << entry.path();
        EXPECT_EQ(FindOverlappingPlanks(level), std::nullopt) << entry.path();
        ++boards;
    }
    // Without this the test would pass when the folder holds no board at all.
    EXPECT_GE(boards, 1);
}

TEST_F(GameDataTest, TheLastLevelRepeats) {
    GameDataController& data = LoadList();
    data.DebugSetLevel(data.LevelCount() - 2);
    data.NextLevel();
    data.NextLevel();
    EXPECT_EQ(player.CurrentLevel(), data.LevelCount());
    // The name is compared as well as the number, as the player's data keeps the two apart and
    // both have to stop at the last row.
    EXPECT_EQ(player.CurLevelName(), data.InUseLevelConfig().LevelConfigs.back().LevelName);
}

TEST_F(GameDataTest, BeyondTheListTheSavedFileIsPlayedOrElseTheLastRow) {
    GameDataController& data = LoadList();
    const auto& rows = data.InUseLevelConfig().LevelConfigs;
    // An index past the end has no row of its own, so the level is looked up by the saved name.
    // Row 1 is used because it can be told from the last row, which is the fallback below.
    player.SetCurLevelIndex(data.LevelCount() + 5);
    player.SetCurLevelName(rows[1].LevelName);
    data.InitLevelData();
    EXPECT_EQ(data.CurrentLevel()->level_name, rows[1].LevelName);

    IgnoreErrors();
    player.SetCurLevelName("Withdrawn");
    data.InitLevelData();
    EXPECT_TRUE(Logged("Withdrawn is empty!"));
    EXPECT_EQ(data.CurrentLevel()->level_name, rows.back().LevelName);
    // The difficulty curve has to come from the last row too, not just the board.
    EXPECT_EQ(data.CurrentDiffCurve(), rows.back().GetGameDiffCurve(0));
}

TEST_F(GameDataTest, PricesHoldForALevelWhileAdAllowancesFollowTheConfiguration) {
    GameDataController& data = LoadList();
    // The price of 80 is set before StartGame, which settles the prices for the level. The second
    // Configure leaves the hammer's price at its default, and 80 must still be asked. The
    // allowance is read anew: one video uses up the default, yet with 2 allowed another may be
    // watched.
    Configure([](RemoteConfig& config) { config.misc_config.hammer_coins = 80; });
    data.StartGame();
    data.AddToolVideoCount(EnumRewardItem::Hammer);
    EXPECT_FALSE(data.CanUseAdTool(EnumRewardItem::Hammer));
    // Coins are not a tool, so no ad is offered for them.
    EXPECT_FALSE(data.CanUseAdTool(EnumRewardItem::Coins));

    Configure([](RemoteConfig& config) { config.misc_config.hammer_video_times = 2; });
    EXPECT_TRUE(data.CanUseAdTool(EnumRewardItem::Hammer));
    EXPECT_EQ(data.GetToolPrice(EnumRewardItem::Hammer), 80);
    EXPECT_FALSE(data.AddHole());
    EXPECT_TRUE(data.AddHole());
}

TEST_F(GameDataTest, TheTickerDealsEveryLineOnceARoundAndHoldsItsNumbersWithinAMillion) {
    ScrollingTickerData ticker;
    // Three rows are left, a, b and c; "bad" has one number for its Type where two are needed. The
    // range of b starts with 0 and is read as zero, not as 5 to 10, while that of c is cut to a
    // million on both sides.
    ticker.LoadCsvConfig(
        CSVLoader::LoadCSVFromContent("Id,Type,Content,RandomRange\n-\nskipped,0;0,x,\na,0;1,A,1;0.5;2.5\n"
                                      "b,0;0,B,0;5;10\nc,0;1,C,1;-5e6;2e6\nbad,0,C,\n"));
    EXPECT_TRUE(Logged("malformed"));
    EXPECT_TRUE(Logged("RandomRange is -5e6, outside"));
    ASSERT_EQ(ticker.AllModels().size(), 3u);
    EXPECT_FALSE(ticker.AllModels()[0]->RandomInt);
    EXPECT_EQ(ticker.AllModels()[0]->RandomRange, Vec2(0.5f, 2.5f));
    EXPECT_EQ(ticker.AllModels()[1]->RandomRange, Vec2(0));
    EXPECT_EQ(ticker.AllModels()[2]->RandomRange, Vec2(-1e6f, 1e6f));
    // No row has 1 as the first number of its Type, so there is nothing to show on completion.
    // Only a and c have it as the second, so a round is two deals, and the two must differ in each
    // of the four rounds.
    EXPECT_EQ(ticker.GetCurrentCompleteModel(), nullptr);
    for (int round = 0; round < 4; ++round) EXPECT_NE(ticker.GetCurrentGameInModel(), ticker.GetCurrentGameInModel());
}

class PraiseTest : public GameDataTest {
protected:
    PraiseTest() {
        Configure([](RemoteConfig& config) {
            config.experiment_config.praise_ingame_config = {true, {true, 0, 3, 2, 4}, {true, 0, 0.5}, {}};
        });
    }

    /// Fills a box after so many taps; gives the banner that earns, or 0.
    int Fill(int taps, int progress) {
        for (int i = 0; i < taps; ++i) praise.CountClick();
        // Boxes are numbered from 1, as the count is raised before it is passed on.
        praise.OnStageFilled(++boxes, progress);
        return praise.TakePendingComboAnimation().value_or(0);
    }

    LevelPraise praise;
    int boxes = 0;
};

TEST_F(PraiseTest, EverySecondComboIsCheeredEarlyAndEveryOneLate) {
    // The combo counts go 0, 1, 2, 3, 4, 5, 0, 1: four taps keep a combo going, five end it. Up to
    // progress 50 the even counts earn a banner, from 51 on each one does, and the banner's number
    // rises by one until the combo ends. The fills run in the order written, which a braced list
    // guarantees.
    const std::vector<int> banners = {Fill(3, 10), Fill(4, 20), Fill(3, 30), Fill(3, 50),
                                      Fill(3, 50), Fill(0, 51), Fill(5, 70), Fill(3, 80)};
    EXPECT_THAT(banners, ElementsAre(0, 0, 1, 0, 2, 3, 0, 1));
    EXPECT_EQ(praise.MaxComboCount(), 5);
}

TEST_F(PraiseTest, FireworksGrowThroughTheirTiers) {
    std::vector<int> tiers;
    for (int box = 1; box <= 17; ++box) {
        // Nine taps are too many for a combo, so fireworks are tested alone.
        Fill(9, 0);
        // Box and tier are noted as one number: 92 is box 9 with tier 2. Fireworks come with every
        // third box and the tier rises after two of them.
        if (const auto tier = praise.TakePendingFireworksCelebration()) tiers.push_back(box * 10 + *tier);
    }
    EXPECT_THAT(tiers, ElementsAre(31, 61, 92, 122, 153));
}

}  // namespace
}  // namespace nuvora
