#include <gmock/gmock.h>

#include "boxgen/p_value_calculator.h"
#include "boxgen/plain_board.h"
#include "boxgen/stage_creation_strategy_by_game_board_v2.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using Level = PlainLevel<StageCreationStrategyByGameBoardV2>;

std::vector<int> NodeOrder(const ScrewDependencyGraph& graph) {
    std::vector<int> ids;
    for (const auto& node : graph.Nodes()) ids.push_back(node.Screw);
    return ids;
}

PValueInfo Price(const Level& level, int type) {
    const ScrewDependencyGraph graph(*level.board);
    return PValueCalculator(level.state, graph).CalPValueForScrew(type);
}

TEST(ScrewDependencyGraph, BlockersFollowTheirScrewAndDependenciesAreTransitive) {
    PlainBoard board;
    const int bottom = board.Add(1, {10});
    const int free = board.Add(2);
    board.AddJam(10, {3, 4}, {11});  // 2, 3
    board.AddJam(11, {5});           // 4
    board.covers[bottom].push_back({ScrewCover::Kind::Screw, 2});

    const ScrewDependencyGraph graph(board);
    EXPECT_THAT(NodeOrder(graph), ElementsAre(0, 2, 3, 1, 4));
    EXPECT_THAT(graph.GetAllScrewTypes(), ElementsAre(1, 3, 4, 2, 5));
    EXPECT_EQ(graph.FindNode(bottom)->DirectDependencies.size(), 2u);
    EXPECT_THAT(graph.FindNode(bottom)->GetAllDependencies(), ElementsAre(2, 3, 4));
    EXPECT_TRUE(graph.FindNode(free)->DirectTaken());
    EXPECT_EQ(graph.GetNonDependencyScrewNode(1), nullptr);
}

TEST(ScrewDependencyGraph, LeavesOutGreyScrewsAndThoseUnderAFallingJam) {
    PlainBoard board;
    board.Add(1, {}, false);
    board.Add(2, {10});
    const int underTakenScrew = board.Add(3);
    board.covers[underTakenScrew].push_back({ScrewCover::Kind::Screw, 99});

    const ScrewDependencyGraph graph(board);
    ASSERT_THAT(NodeOrder(graph), ElementsAre(underTakenScrew));
    EXPECT_TRUE(graph.Nodes().front().DirectTaken());
}

TEST(ScrewDependencyGraph, SurvivesACycle) {
    PlainBoard board;
    board.AddJam(10, {1}, {11});
    board.AddJam(11, {2}, {10});
    EXPECT_THAT(ScrewDependencyGraph(board).FindNode(0)->GetAllDependencies(), ElementsAre(0, 1));
}

TEST(PValue, ABoxfulOffTheBoardRelievesTheHolder) {
    Level level({}, {4, 7, 4});
    level.state.AddScrewToClearedPoolAndFillStage(ScrewOfType(4));
    const PValueInfo info = Price(level, 4);
    EXPECT_EQ(info.NValue, -2);
    EXPECT_EQ(info.PValue(), 1);
    EXPECT_TRUE(info.CanFillStage);
}

TEST(PValue, FreeScrewsCostNothingAndTheirExcessIsCounted) {
    PlainBoard board;
    board.AddJam(10, {1, 1, 1, 1, 1, 1});
    const PValueInfo info = Price(Level(board, {1, 2}), 1);
    EXPECT_EQ(info.ToString(),
              "screw type 1: M -> 2, N -> 0, P -> 2, ScrewsOnBoard -> 6, Can Full Fill -> True, Valid -> False, "
              "(Direct Taken - Matched) -> 4");
}

TEST(PValue, DiggingCostsTheCheapestCombination) {
    PlainBoard board;
    board.Add(1);
    board.Add(1, {10});
    board.Add(1, {11});
    board.AddJam(10, {2, 3});
    board.AddJam(11, {4, 5});
    EXPECT_EQ(Price(Level(board), 1).NValue, 4);

    // A second screw under the same jam comes for free, although it is not next in order.
    board.Add(1, {10});
    EXPECT_EQ(Price(Level(board), 1).NValue, 2);
}

TEST(PValue, OwnColourBeyondOneBoxGoesToTheHolderToo) {
    PlainBoard board;
    board.Add(1, {10});
    board.AddJam(10, {1, 1, 1, 1}, {11});
    board.AddJam(11, {2});
    EXPECT_EQ(Price(Level(board), 1).NValue, 1);

    PlainBoard scarce;
    scarce.Add(1, {10});
    scarce.AddJam(10, {2, 2, 3});
    const PValueInfo info = Price(Level(scarce), 1);
    EXPECT_EQ(info.NValue, 3);
    EXPECT_FALSE(info.CanFillStage);
    EXPECT_EQ(Price(Level(scarce), 8).NValue, 0);
}

}  // namespace
}  // namespace nuvora
