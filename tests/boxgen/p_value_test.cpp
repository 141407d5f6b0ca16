#include <gmock/gmock.h>

#include <functional>
#include <random>
#include <set>
#include <string>

#include "boxgen/p_value_calculator.h"
#include "boxgen/plain_board.h"
#include "boxgen/stage_creation_strategy_by_game_board_v2.h"
#include "platform/log.h"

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
    EXPECT_THAT(graph.Ids(graph.FindNode(bottom)->GetAllDependencies()), ElementsAre(2, 3, 4));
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

TEST(ScrewDependencyGraph, AJamHeldByAScrewOffTheBoardIsLoggedAndBlocksNothing) {
    Log::MuteConsole();
    Log::Deliver();
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    });
    PlainBoard board;
    const int under = board.Add(1, {10, 11, 12});
    board.pins[10] = {98};
    board.AddJam(11, {2});  // 1
    board.pins[12] = {99};
    const int alone = board.Add(3, {12});
    const ScrewDependencyGraph graph(board);
    Log::Deliver();
    Log::RemoveListener(listener);

    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("98"), testing::HasSubstr("99"), testing::HasSubstr("99")));
    EXPECT_THAT(NodeOrder(graph), ElementsAre(under, 1, alone));
    EXPECT_THAT(graph.Ids(graph.FindNode(under)->GetAllDependencies()), ElementsAre(1));
    EXPECT_TRUE(graph.FindNode(alone)->DirectTaken());
}

TEST(ScrewDependencyGraph, SurvivesACycle) {
    PlainBoard board;
    board.AddJam(10, {1}, {11});
    board.AddJam(11, {2}, {10});
    const ScrewDependencyGraph graph(board);
    EXPECT_THAT(graph.Ids(graph.FindNode(0)->GetAllDependencies()), ElementsAre(0, 1));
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

TEST(PValue, DiggingFindsTheCheapestAmongMoreWaysThanItScores) {
    // Sixty screws each under a plank of its own held by two others, and three together under one held by three: the
    // three together are the cheapest, though they come last among ways too many to score one by one.
    PlainBoard board;
    for (int jam = 0; jam < 60; ++jam) {
        board.AddJam(jam, {2, 2});
        board.Add(1, {jam});
    }
    board.AddJam(60, {2, 2, 2});
    for (int i = 0; i < 3; ++i) board.Add(1, {60});
    EXPECT_EQ(Price(Level(board), 1).NValue, 3);
}

/// The search as first written, which lists every combination of blocked screws and prices each from scratch.
int ListedNValue(const GameState& state, const ScrewDependencyGraph& graph, int type) {
    using NodeList = ScrewDependencyGraph::NodeList;
    const NodeList free = graph.GetScrews(type, true);
    const NodeList blocked = graph.GetScrews(type, false);
    const int held = state.ScrewsCountInHolder(type);
    const int need = kScrewsPerStage - held - state.ScrewsCountInClearedScrewsPool(type);
    if (need <= 0) return -held;
    if (std::ssize(free) >= need) return 0;

    std::vector<NodeList> combinations;
    NodeList current;
    const std::function<void(size_t)> extend = [&](size_t start) {
        if (std::ssize(current) == need - std::ssize(free)) return combinations.push_back(current);
        for (size_t i = start; i < blocked.size(); ++i) {
            current.push_back(blocked[i]);
            extend(i + 1);
            current.pop_back();
        }
    };
    extend(0);
    if (combinations.empty()) combinations.push_back(blocked);

    const int quota = state.AvailableHolesForScrew(type) + kScrewsPerStage;
    int best = std::numeric_limits<int>::max();
    for (const NodeList& combination : combinations) {
        std::set<int> dug;
        for (const NodeList* part : {&free, &combination})
            for (const ScrewDependencyGraphNode* node : *part) {
                dug.insert(node->Screw);
                for (int id : graph.Ids(node->GetAllDependencies())) dug.insert(id);
            }
        const int own =
            static_cast<int>(std::ranges::count_if(dug, [&](int id) { return graph.FindNode(id)->ScrewType == type; }));
        best = std::min(best, static_cast<int>(dug.size()) - std::min(own, quota));
    }
    return best;
}

/// Screws of few colours under planks that lie over one another, even in circles, and under each other; some grey,
/// some under a screw that has just been taken; and some screws of each colour in the holder, the pool and boxes.
std::unique_ptr<Level> TangledLevel(std::mt19937& random) {
    const auto below = [&](int n) { return static_cast<int>(random() % n); };
    const int colours = 1 + below(3), jams = 1 + below(8);
    PlainBoard board;
    for (int jam = 0; jam < jams; ++jam) {
        std::vector<int> types(below(5));
        for (int& type : types) type = below(colours);
        std::vector<int> over;
        for (int i = below(3); i > 0; --i) over.push_back(below(jams));
        board.AddJam(jam, types, over);
    }
    for (int i = 4 + below(20); i > 0; --i) {
        std::vector<int> over;
        for (int j = below(3); j > 0 && jams > 0; --j) over.push_back(below(jams));
        board.Add(below(colours), over, below(10) != 0);
    }
    for (int i = below(8); i > 0; --i)
        board.covers[below(std::ssize(board.screws))].push_back({ScrewCover::Kind::Screw, below(50)});

    std::vector<int> holder(below(4));
    for (int& type : holder) type = below(colours);
    auto level = std::make_unique<Level>(board, holder, below(3));
    for (int i = below(3); i > 0; --i) level->state.AddScrewToClearedPoolAndFillStage(ScrewOfType(below(colours)));
    return level;
}

/// Everything that a graph tells of its nodes, with the screw ids passed through `id`.
std::vector<std::vector<int>> Described(const ScrewDependencyGraph& graph, const std::function<int(int)>& id) {
    std::vector<std::vector<int>> described;
    for (const ScrewDependencyGraphNode& node : graph.Nodes()) {
        std::vector<int>& row = described.emplace_back();
        row = {id(node.Screw), node.ScrewType, node.Visible, node.Index, graph.ScrewsOnBoard(node.ScrewType), -1};
        for (const ScrewDependencyGraphNode* over : node.DirectDependencies) row.push_back(over->Index);
        row.push_back(-1);
        node.GetAllDependencies().ForEach([&](int index) { row.push_back(index); });
    }
    // The colours, and the free and the blocked screws of each, which a graph built again must not keep from before.
    for (const int type : graph.GetAllScrewTypes()) {
        std::vector<int>& row = described.emplace_back(1, type);
        for (const bool free : {true, false}) {
            for (const ScrewDependencyGraphNode* node : graph.GetScrews(type, free)) row.push_back(node->Index);
            row.push_back(-1);
        }
    }
    return described;
}

TEST(ScrewDependencyGraph, ABuildInTheStorageOfAnotherIsAFreshBuildWhateverTheIds) {
    std::mt19937 random(11);
    ScrewDependencyGraph reused, reusedFar;
    // Ids far apart and below zero are found by a search rather than in a table.
    const auto far = [](int id) { return id * 7919 - 100000; };
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const std::unique_ptr<Level> level = TangledLevel(random);
        const PlainBoard& board = *level->board;
        PlainBoard farBoard;
        for (BoardScrew screw : board.screws) farBoard.screws.push_back({far(screw.id), screw.type, screw.visible});
        for (const auto& [screw, over] : board.covers) {
            for (ScrewCover cover : over) {
                if (cover.kind == ScrewCover::Kind::Screw) cover.id = far(cover.id);
                farBoard.covers[far(screw)].push_back(cover);
            }
        }
        for (const auto& [jam, held] : board.pins)
            for (int screw : held) farBoard.pins[jam].push_back(far(screw));

        const ScrewDependencyGraph fresh(board);
        const auto same = [](int id) { return id; };
        const std::vector<std::vector<int>> expected = Described(fresh, same);
        reused.Build(board);
        reusedFar.Build(farBoard);
        ASSERT_EQ(Described(reused, same), expected);
        ASSERT_EQ(Described(reusedFar, [&](int id) { return (id + 100000) / 7919; }), expected);
        for (int id = -1; id < 30; ++id) {
            ASSERT_EQ(reused.FindNode(id) != nullptr, fresh.FindNode(id) != nullptr) << id;
            ASSERT_EQ(reusedFar.FindNode(far(id)) != nullptr, fresh.FindNode(id) != nullptr) << id;
        }
    }
}

TEST(PValue, DiggingPilesSideBySidePricesAsListingWould) {
    // Eight piles of six planks, each held by a screw under the plank above, three colours over and over: a colour's
    // screws lie in every pile, and deeper ones under its shallower ones.
    PlainBoard board;
    for (int pile = 0; pile < 8; ++pile)
        for (int depth = 0; depth < 6; ++depth) {
            const int jam = pile * 10 + depth;
            board.AddJam(jam, {depth % 3}, depth == 0 ? std::vector<int>{} : std::vector<int>{jam - 1});
        }
    const Level level(board);
    for (int type = 0; type < 3; ++type) {
        const ScrewDependencyGraph listed(*level.board);
        EXPECT_EQ(Price(level, type).NValue, ListedNValue(level.state, listed, type)) << "colour " << type;
    }
}

/// Each node's set of all that must go first, as first written: every blocker's set joined in, asked in node order.
std::vector<std::set<int>> WalkedDependencies(const ScrewDependencyGraph& graph) {
    const std::span<const ScrewDependencyGraphNode> nodes = graph.Nodes();
    std::vector<std::set<int>> all(nodes.size());
    std::vector<bool> known(nodes.size());
    const std::function<std::set<int>(int)> walk = [&](int index) {
        if (known[index]) return all[index];
        known[index] = true;
        for (const ScrewDependencyGraphNode* over : nodes[index].DirectDependencies) {
            all[index].insert(over->Index);
            const std::set<int> further = walk(over->Index);
            all[index].insert(further.begin(), further.end());
        }
        return all[index];
    };
    for (size_t i = 0; i < nodes.size(); ++i) walk(static_cast<int>(i));
    return all;
}

TEST(ScrewDependencyGraph, DependenciesAreThoseOfAWalkOfEveryBlockerEvenInCircles) {
    std::mt19937 random(5);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const std::unique_ptr<Level> level = TangledLevel(random);
        const ScrewDependencyGraph graph(*level->board);
        const std::vector<std::set<int>> expected = WalkedDependencies(graph);
        for (const ScrewDependencyGraphNode& node : graph.Nodes()) {
            std::set<int> found;
            node.GetAllDependencies().ForEach([&](int index) { found.insert(index); });
            ASSERT_EQ(found, expected[node.Index]) << "node " << node.Index;
        }
    }
}

TEST(ScrewDependencyGraph, AGraphKeptOverAnUnchangedBoardAnswersAsANewOne) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        const std::unique_ptr<Level> level = TangledLevel(random);
        PlainBoard& board = *level->board;
        // Everything that a graph tells, asked in one order: in a cycle, the sets depend on it, and so do the prices.
        const auto answers = [&](const ScrewDependencyGraph& graph) {
            std::vector<std::vector<int>> told = Described(graph, [](int id) { return id; });
            for (int type = 0; type < 3; ++type)
                told.push_back({PValueCalculator(level->state, graph).CalPValueForScrew(type).NValue});
            return told;
        };
        ScrewDependencyGraph kept(board);
        // Asked first in another order, and priced.
        for (size_t i = kept.Nodes().size(); i-- > 0;) kept.Nodes()[i].GetAllDependencies();
        for (int type = 2; type >= 0; --type) PValueCalculator(level->state, kept).CalPValueForScrew(type);

        kept.Build(board);
        ASSERT_EQ(answers(kept), answers(ScrewDependencyGraph(board)));

        // A screw shown that comes to lie under the last one, as a swinging plank brings one over another, with the
        // screws and what holds each jam as they were.
        const auto shown = std::ranges::find(board.screws, true, &BoardScrew::visible);
        if (shown != board.screws.end() && shown->id != board.screws.back().id) {
            board.covers[shown->id].push_back({ScrewCover::Kind::Screw, board.screws.back().id});
            kept.Build(board);
            ASSERT_EQ(answers(kept), answers(ScrewDependencyGraph(board)));
        }

        // A jam that lets go of its screws, with all else as it was.
        if (board.pins.empty()) continue;
        board.pins.begin()->second.clear();
        kept.Build(board);
        ASSERT_EQ(answers(kept), answers(ScrewDependencyGraph(board)));
    }
}

TEST(PValue, DiggingPricesAsListingEveryCombinationWould) {
    std::mt19937 random(7);
    int dug = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        SCOPED_TRACE(trial);
        const std::unique_ptr<Level> level = TangledLevel(random);
        // Each from a graph of its own, since a circle's closures depend on the order they are asked for.
        for (int type = 0; type < 3; ++type) {
            const ScrewDependencyGraph listed(*level->board);
            const int expected = ListedNValue(level->state, listed, type);
            ASSERT_EQ(Price(*level, type).NValue, expected) << "colour " << type;
            dug += expected > 0;
        }
    }
    EXPECT_GT(dug, 300);  // The boards do make the search dig.
}

}  // namespace
}  // namespace nuvora
