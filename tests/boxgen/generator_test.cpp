/*
 * Runs both box generators on small boards through PlainLevel, which ties a board, a game state
 * and a generator together. Most tests set up one situation and read the decision label that the
 * generator leaves on the new box or in its GetState text. The last one plays random boards to the
 * end and checks that the boxes made match the screws exactly.
 */
#include <gmock/gmock.h>

#include "boxgen/plain_board.h"
#include "boxgen/stage_creation_strategy_by_game_board_v2.h"
#include "boxgen/stage_creation_strategy_by_game_board_v3.h"
#include "platform/random.h"

namespace nuvora {
namespace {

using V2 = StageCreationStrategyByGameBoardV2;
using V3 = StageCreationStrategyByGameBoardV3;
using Pressure = PuzzlePhaseInfo::TargetPressure;

TEST(Generator, CountsBoxesWithoutTokensAndStopsAfterTheLast) {
    PlainBoard board;
    // The three 101s are tokens and do not count, which leaves seven screws and so two whole
    // boxes. The fourth 2 gets none: with both boxes made, even a holder screw of that colour
    // brings back nullptr.
    board.AddJam(10, {101, 101, 101, 1, 1, 1, 2, 2, 2, 2});
    PlainLevel<V2> level(board, {}, 3);
    EXPECT_EQ(level.generator->StagesCount(), 2);
    ASSERT_EQ(level.state.CurrentStages().size(), 2u);
    EXPECT_EQ(level.generator->CreateNewStageByHolder({ScrewOfType(2)}), nullptr);
    EXPECT_EQ(level.generator->GetState(),
              "V2 Created Stages 2/2, LastComplete->-1, LastCreate->(2-E1),  Phase -> Easy,");
    EXPECT_EQ(level.generator->GetStageScrewPValues().size(), 2u);
}

TEST(Generator, FallsBackOnAColourThatIsOutOfSight) {
    PlainBoard board;
    // Screws that are not visible stay out of the dependency graph, so colour 5 cannot be chosen
    // by price. It must still get the second box, and the hidden token 101 must not.
    for (int type : {101, 5, 5, 5}) board.Add(type, {}, false);
    board.AddJam(10, {1, 1, 1});
    const PlainLevel<V3> level(board, {}, 2);
    EXPECT_EQ(level.state.CurrentStages()[0]->ScrewType(), 1);
    EXPECT_EQ(level.generator->GetState(),
              "V3 Phase -> Easy , Created Stages 2/2, Last Complete Box->-1, New Box->(5-randomvalid)");
}

TEST(Generator, ExtraBoxesServeTheHolderCommonestColourFirst) {
    PlainBoard board;
    // With the holder, each colour has exactly three screws. The holder has two each of 2 and 5
    // and one 7, hence the order; 3 is not in it, so the last box is chosen by the phase rules and
    // carries their label.
    board.AddJam(10, {2, 5, 7, 7, 3, 3, 3});
    PlainLevel<V2> level(board, {7, 2, 5, 5, 2});
    std::vector<int> types;
    for (int id = 0; id < 4; ++id) {
        ASSERT_EQ(level.state.AddSpecialStage(), id);
        types.push_back(level.state.GetCurrentStage(id)->ScrewType());
    }
    EXPECT_THAT(types, testing::ElementsAre(2, 5, 7, 3));
    EXPECT_EQ(level.state.GetCurrentStage(2)->DecisionReason, "");
    EXPECT_EQ(level.state.GetCurrentStage(3)->DecisionReason, "E2");
}

TEST(Generator, PuzzlePressureRunsHighMediumLowAndStartsOver) {
    PlainBoard board;
    // The 1s lie under a jam held by thirty screws, so digging for them is dear, while the 2s are
    // free. That makes colour 1 the high pressure choice.
    board.AddJam(10, {1, 1, 1}, {11});
    board.AddJam(11, std::vector(30, 2));
    PlainLevel<V2> level(board);
    const auto next = [&](GameFlowPhase phase = GameFlowPhase::Puzzle) {
        return level.generator->CreateNextStage(phase);
    };
    // Must refer to the generator's own data, since the checks below read it again after further
    // boxes have been made.
    const PuzzlePhaseInfo& cycle = level.generator->PuzzePhaseData();

    const StagePtr marked = next();
    EXPECT_EQ(marked->DecisionReason, "PH1");
    EXPECT_EQ(marked->ScrewType(), 1);
    EXPECT_TRUE(marked->HighP);
    EXPECT_EQ(next()->DecisionReason, "PM3");

    // Completing the marked box is what ends medium pressure; until then the generator would not
    // go on to the low boxes.
    for (int hole = 0; hole < 3; ++hole) marked->CollectScrewToHole(hole, ScrewOfType(1));
    EXPECT_EQ(next()->DecisionReason, "PL1");
    EXPECT_EQ(cycle.ToString(), "pressure -> Low, High Pressure Box -> Completed, Low Pressure Box Count -> 1");
    EXPECT_FALSE(next()->HighP);
    EXPECT_EQ(next()->DecisionReason, "PL1");
    // The third low box closes the cycle, so the next one is marked again. A box made in another
    // phase then drops the marked box.
    EXPECT_EQ(cycle.Pressure, Pressure::High);

    EXPECT_TRUE(next()->HighP);
    EXPECT_EQ(next(GameFlowPhase::Stuck)->DecisionReason, "S1");
    EXPECT_EQ(cycle.HighPressureStage, nullptr);
}

TEST(Generator, NothingIsMarkedWhileEveryColourIsCheap) {
    PlainBoard board;
    board.AddJam(10, {1, 1, 1, 2, 2, 2});
    PlainLevel<V3> level(board);
    const StagePtr stage = level.generator->CreateNextStage(GameFlowPhase::Puzzle);
    EXPECT_EQ(stage->DecisionReason, "PH4");
    EXPECT_FALSE(stage->HighP);
    EXPECT_EQ(level.generator->PuzzePhaseData().Pressure, Pressure::High);
}

struct AllPhasesHost final : GameStateHost {
    using enum ScrewDiffCurveItemValue;
    const NuvoraDiffCurve curve{{{easy, 0.2f}, {puzzle, 0.7f}, {stuck, 0.9f}}};
    const NuvoraDiffCurve* DiffCurve() const override { return &curve; }
};

/// Jams of three screws, each lying under up to two later ones.
PlainBoard RandomBoard(int trios) {
    std::vector<int> types;
    for (int i = 0; i < trios; ++i) types.insert(types.end(), 3, Random::Range(0, 9));
    Random::Shuffle(types);
    PlainBoard board;
    for (int jam = 0; jam < trios; ++jam) {
        std::vector<int> over;
        // Only later jams may lie on top, which rules out circles. The last jam has none above it,
        // and the check on jam + 1 keeps the range from being empty.
        for (int i = Random::Range(0, 3); i > 0 && jam + 1 < trios; --i) over.push_back(Random::Range(jam + 1, trios));
        board.AddJam(jam, {types.begin() + 3 * jam, types.begin() + 3 * jam + 3}, over);
    }
    return board;
}

/// Takes the top screw each time; what fits no box is hammered into the pool. Extra boxes are thrown in.
template <class Generator>
void ExpectOneBoxForEveryTrio(const PlainBoard& start) {
    PlainLevel<Generator> level(start, {}, 2, std::make_unique<AllPhasesHost>());
    while (!level.board->screws.empty()) {
        // A copy, because the screw is removed from this list below. Jams are added from the
        // bottom up, so the last screw left is never covered by a jam that still holds screws.
        const BoardScrew screw = level.board->screws.back();
        if (!level.Collect(screw)) {
            level.board->Take(screw.id);
            level.state.AddScrewToClearedPoolAndFillStage(ScrewOfType(screw.type));
        }
        if (Random::Range(0, 30) == 0) level.state.AddSpecialStage();
        level.AdvanceBoxes();
    }
    EXPECT_TRUE(level.state.IsLevelDone());
    EXPECT_TRUE(level.state.ClearedScrewsPool().empty());
    EXPECT_TRUE(level.state.WaitingStages().empty());
    EXPECT_EQ(level.state.CompletedStages().size(), start.screws.size() / 3);
}

TEST(Generator, BothVersionsMakeOneBoxForEveryThreeScrewsOfAColour) {
    for (int seed = 0; seed < 25; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        const PlainBoard board = RandomBoard(2 + seed);
        // Both play the same board, but V3 draws its random numbers from where V2 stopped, so a
        // failure in V3 comes back only if V2 runs first.
        ExpectOneBoxForEveryTrio<V2>(board);
        ExpectOneBoxForEveryTrio<V3>(board);
    }
}

}  // namespace
}  // namespace nuvora
