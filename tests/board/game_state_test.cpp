/*
 * Plays through a level's rules without a scene: boxes that fill, wait and follow each other, the
 * holder, the pool of cleared screws, winning and losing. A scripted generator hands out boxes of
 * listed colours in place of the real strategy, and a small host answers what GameState asks of
 * the world. Collect, Hold and Hammer stand for the three ways in which a screw leaves the board,
 * so a test reads as a list of colours.
 */
#include "board/state/game_state.h"

#include <gmock/gmock.h>

#include "board/data/level_config.h"
#include "boxgen/stage_creation_strategy.h"

namespace nuvora {
namespace {

using testing::ElementsAre;

// Takes the screw out of a box made for one. The shared pointer is copied before that box is gone.
ScrewPtr Screw(int type) { return StageModel::CreateEmptyStage(type, 1).screw_list.front(); }

std::vector<int> Ids(const std::vector<StagePtr>& stages) {
    std::vector<int> ids;
    for (const StagePtr& stage : stages) ids.push_back(stage->StageId);
    return ids;
}

/// Makes boxes of the listed colours, and notes what it saw each time.
struct ScriptedGenerator final : IStageCreationStrategy {
    std::vector<int> types;
    std::vector<GameFlowPhase> phases;
    std::vector<int> holderCounts;
    const GameState* state = nullptr;

    void Init(const GameState& gameState, std::shared_ptr<const IScrewBoard>) override { state = &gameState; }
    // The number of phases noted is also the number of boxes made, and so the index of the next
    // colour.
    bool CanCreateNewStage() const override { return phases.size() < types.size(); }
    StagePtr CreateNextStage(GameFlowPhase phase) override {
        if (!CanCreateNewStage()) return nullptr;
        auto stage = std::make_shared<StageState>();
        // The id is the number of boxes made so far, so the phase may be added only after this
        // line; the ids then follow the list from 0.
        stage->InitWithLevelData(StageModel::CreateEmptyStage(types[phases.size()], 3), std::ssize(phases));
        phases.push_back(phase);
        // Noted while the box is being made, which lets a test see how full the holder was at that
        // moment.
        holderCounts.push_back(state->HolderScrewsCount());
        return stage;
    }
    StagePtr CreateNewStageByHolder(const std::vector<ScrewPtr>&) override { return CreateNextStage({}); }
    std::vector<PValueInfo> GetStageScrewPValues() const override { return {}; }
    std::string GetState() const override { return {}; }
    int StagesCount() const override { return std::ssize(types); }
};

class GameStateTest : public testing::Test {
protected:
    struct Host final : GameStateHost {
        GameStateTest& test;
        explicit Host(GameStateTest& test) : test(test) {}
        const NuvoraDiffCurve* DiffCurve() const override { return &test.curve; }
        // A test sets slidingId to keep one box on its way; -1 matches no box.
        bool IsStageInPlace(int stageId) const override { return stageId != test.slidingId; }
        bool TrySendToStage(const ScrewPtr& screw) override { return test.TryCollect(screw); }
        void OnOutcomeDecided() override { test.decided = true; }
    };

    void Start(std::vector<int> boxTypes) {
        auto owned = std::make_unique<ScriptedGenerator>();
        // GameState takes over the generator, but the object itself does not move, so this pointer
        // can still be used to read its notes.
        generator = owned.get();
        generator->types = std::move(boxTypes);
        generator->Init(state, nullptr);
        state.Init(std::move(owned), 2);
    }

    bool TryCollect(const ScrewPtr& screw) {
        const StageHoleLocation hole = state.FindHoleInAllStagesForScrew(*screw);
        if (hole.IsValid()) state.CollectScrew(hole, screw);
        return hole.IsValid();
    }
    void Collect(std::initializer_list<int> types) {
        for (int type : types) ASSERT_TRUE(TryCollect(Screw(type)));
    }
    void Hold(std::initializer_list<int> types) {
        for (int type : types) state.PutScrewIntoHolder(Screw(type));
    }
    void Hammer(std::initializer_list<int> types) {
        for (int type : types) state.AddScrewToClearedPoolAndFillStage(Screw(type));
    }

    NuvoraDiffCurve curve;
    int slidingId = -1;
    bool decided = false;
    // Declared after the members that the host refers to, so they exist before the state does and
    // outlive it.
    GameState state{std::make_shared<LevelModel>(), true, std::make_unique<Host>(*this)};
    ScriptedGenerator* generator = nullptr;
};

TEST_F(GameStateTest, AFullBoxSetsThePhaseFromItsProgressAndQueuesASuccessor) {
    // When the first box is full, 1 box of 4 and 4 screws of 12 are done, and the next box is made
    // as Stuck. With the second it is 2 of 4 and 6 of 12, beyond both items of the curve together,
    // and the phase is Easy.
    curve.Items = {{ScrewDiffCurveItemValue::easy, 0.2f}, {ScrewDiffCurveItemValue::stuck, 0.25f}};
    Start({1, 2, 3, 4});
    Collect({1, 1, 2, 1});
    EXPECT_EQ(generator->phases.back(), GameFlowPhase::Stuck);
    EXPECT_THAT(Ids(state.CurrentStages()), ElementsAre(0, 1));
    EXPECT_THAT(Ids(state.WaitingStages()), ElementsAre(2));
    Collect({2, 2});
    EXPECT_EQ(generator->phases.back(), GameFlowPhase::Easy);
    EXPECT_FALSE(decided);
}

TEST_F(GameStateTest, AFullHolderLosesOnlyWhenNothingFitsAnyBox) {
    Start({1, 2, 3, 4});
    Collect({1, 1, 1});
    // Box 1 is still sliding, and box 2 waits behind the full box 0. The four screws held next fit
    // neither.
    slidingId = 1;
    Hold({5, 5, 4, 4});
    EXPECT_FALSE(state.CheckGameOver());
    // The fifth screw fills the holder. Colour 2 fits the sliding box and 3 the waiting one, so
    // the game goes on although neither can take a screw yet; slot 4 is then emptied for the next
    // try.
    for (int fits : {2, 3}) {
        Hold({fits});
        EXPECT_FALSE(state.CheckGameOver());
        EXPECT_FALSE(state.FindHoleInAllStagesForScrewWithAnim(*Screw(fits)).IsValid());
        state.ClearHolderScrew(4);
    }
    EXPECT_FALSE(decided);
    // Box 0 is full, so a screw of colour 1 fits nowhere and the loss is decided at once.
    Hold({1});
    EXPECT_TRUE(decided);
    state.AddExtraHolderHole(true);
    EXPECT_FALSE(state.CheckGameOver());
    // The new hole was added at the front, so the empty one has index 0 and the held screws have
    // moved up.
    EXPECT_EQ(state.GetEmptyHolderHole(), 0);
}

TEST_F(GameStateTest, TheHolderStopsGrowingAtEleven) {
    for (int i = 0; i < 9; ++i) state.AddExtraHolderHole(i % 2);
    EXPECT_EQ(state.HolderScrews().size(), 11u);
}

TEST_F(GameStateTest, ABoxFilledFromThePoolQueuesItsSuccessorFirst) {
    Start({1, 2, 4, 5});
    Hammer({4, 5, 4, 4});
    const ScrewPtr earliest = state.ClearedScrewsPool().front();
    // Filling box 1 brings box 2, which the pool's three screws of colour 4 fill at once. Its
    // successor, box 3, is therefore queued before box 2 itself, and takes the 5 from the pool,
    // leaving 2 holes.
    Collect({2, 2, 2});
    EXPECT_THAT(Ids(state.WaitingStages()), ElementsAre(3, 2));
    EXPECT_EQ(state.WaitingStages()[1]->GetScrew(0), earliest);
    EXPECT_EQ(state.WaitingStages()[0]->AvailableHoles(), 2);
    EXPECT_THAT(state.CompletedStages(), ElementsAre(1, 2));
}

TEST_F(GameStateTest, AHalfFilledLastBoxIsNoWin) {
    Start({1, 2, 3, 4});
    Hammer({3, 3, 3, 4});
    // Box 0 brings box 2, filled from the pool, and that brings box 3 with one 4 in it. No box is
    // left to make, but two holes are still open, so the level is not won until the next two
    // screws come.
    Collect({1, 1, 2, 2, 1, 2});
    EXPECT_FALSE(decided);
    Hammer({4, 4});
    EXPECT_TRUE(decided);
}

TEST_F(GameStateTest, TheMagnetEmptiesEachSlotFirstAndFillsWaitingBoxes) {
    Start({1, 2, 3, 4, 5});
    Collect({1, 1, 1, 2, 2});
    Hold({2, 3, 5});
    state.ClearHolderScrews();
    // The 2 fills box 1, and its successor is made while 3 and 5 are still held. Had its slot not
    // been emptied first, 3 would be counted here. The 3 then goes to the waiting box, and the 5,
    // which has no box yet, to the pool.
    EXPECT_EQ(generator->holderCounts.back(), 2);
    EXPECT_EQ(state.AvailableHolesForScrew(3), 2);
    EXPECT_EQ(state.ClearedScrewsPool().size(), 1u);
    EXPECT_EQ(state.HolderScrewsCount(), 0);
}

TEST_F(GameStateTest, AnExtraBoxNeedsARunningLevelWithBoxesToCome) {
    Start({1, 2, 3});
    Hammer({3});
    state.UpdateGameStatus(GameStatus::Failed);
    // Refused while the level has failed. Once it runs again the third box is added as stage 2 and
    // takes the pooled 3, so 2 holes remain; the next call finds no box to come.
    EXPECT_EQ(state.AddSpecialStage(), -1);
    state.UpdateGameStatus(GameStatus::Ongoing);
    ASSERT_EQ(state.AddSpecialStage(), 2);
    EXPECT_EQ(state.GetCurrentStage(2)->AvailableHoles(), 2);
    EXPECT_EQ(state.AddSpecialStage(), -1);
}

}  // namespace
}  // namespace nuvora
