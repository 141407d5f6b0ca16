/*
 * Turns the state of a level into the next box: it counts what is left of every colour, prices the
 * candidates on a dependency graph of the board, narrows them by the rule of the phase and makes a
 * box of the colour picked. Init must come first, since everything else reads the state and board
 * it binds. The graph is rebuilt before each pricing, and the puzzle phase carries its pressure
 * from one box to the next. Both ways of making a box draw on one count of boxes used, which ends
 * creation when it reaches the level's total.
 */
#include "boxgen/stage_creation_strategy_by_game_board.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "board/state/game_state.h"
#include "boxgen/p_value_calculator.h"
#include "boxgen/screw_dependency_graph.h"

namespace nuvora {
namespace {

using Pressure = PuzzlePhaseInfo::TargetPressure;

constexpr int kLowPressureStages = 3;

void AddOnce(std::vector<int>& types, int type) {
    if (std::ranges::count(types, type) == 0) types.push_back(type);
}

/// Most frequent first; equal counts keep the order of first appearance.
std::vector<int> TypesByFrequency(const std::vector<ScrewPtr>& screws) {
    std::vector<int> types;
    // Here `screw_id` is the colour, shared by many screws, and not the identity of one.
    for (const ScrewPtr& screw : screws) AddOnce(types, screw->screw_id);
    // Colours 4, 7, 7, 2 are first gathered as 4, 7, 2 with counts 1, 2, 1, and so come out as 7,
    // 4, 2.
    std::ranges::stable_sort(types, std::greater(),
                             [&](int type) { return std::ranges::count(screws, type, &ScrewModel::screw_id); });
    return types;
}

}  // namespace

void StageCreationStrategyByGameBoard::Init(const GameState& gameState, std::shared_ptr<const IScrewBoard> board) {
    _state = &gameState;
    _board = std::move(board);
    _totalScrews = gameState.Level()->GetScrewsCount();
    // Leaderboard tokens are never given a box, so they must not add to the number of boxes that
    // StagesCount divides out of this total.
    for (const LayerModel& layer : gameState.Level()->layer_list)
        _totalScrews -= static_cast<int>(std::ranges::count_if(layer.screw_list, &ScrewModel::IsLeaderboardToken));
    _puzzlePhase.ResetToHighPressure();
}

StagePtr StageCreationStrategyByGameBoard::CreateNextStage(GameFlowPhase phase) {
    if (!CanCreateNewStage()) return nullptr;
    // The pressure cycle lives only through an unbroken run of puzzle boxes: one box of another
    // phase starts it over.
    if (phase != GameFlowPhase::Puzzle) _puzzlePhase.ResetToHighPressure();
    _graph.Build(*_board);
    const Candidates candidates = CalPValuesInfo(CandidateTypes(_graph), _graph);
    // The rules need at least one valid candidate, so without one they are passed over. The graph
    // knows only shown screws and their blockers, while the fallback looks through every screw of
    // the board.
    _lastCreateStage = ValidOnly(candidates).empty() ? CreateStage(FindValidScrewTypeForNewStage(), "randomvalid")
                                                     : CreateStageByRule(phase, candidates, _graph);
    return _lastCreateStage;
}

// A box made straight from the holder has an empty label and leaves both `_lastCreateStage` and
// the puzzle pressure as they were. The fallback goes through the easy phase, and so changes both.
StagePtr StageCreationStrategyByGameBoard::CreateNewStageByHolder(const std::vector<ScrewPtr>& holderScrews) {
    if (!CanCreateNewStage()) return nullptr;
    for (int type : TypesByFrequency(holderScrews))
        if (IsScrewValidForNewStage(type)) return CreateStage(type, {});
    return CreateNextStage(GameFlowPhase::Easy);
}

std::vector<PValueInfo> StageCreationStrategyByGameBoard::GetStageScrewPValues() const {
    std::vector<int> types;
    for (const StagePtr& stage : _state->CurrentStages()) AddOnce(types, stage->ScrewType());
    // Though the method is const, this rebuilds the shared graph: node pointers taken from it
    // earlier may no longer hold.
    _graph.Build(*_board);
    return CalPValuesInfo(types, _graph);
}

bool StageCreationStrategyByGameBoard::IsScrewValidForNewStage(int screwType) const {
    return IsValidForNewStage(screwType,
                              static_cast<int>(std::ranges::count(_board->Screws(), screwType, &BoardScrew::type)));
}

bool StageCreationStrategyByGameBoard::IsValidForNewStage(int screwType, int onBoard) const {
    const int left =
        onBoard + _state->ScrewsCountInHolder(screwType) + _state->ScrewsCountInClearedScrewsPool(screwType);
    // Holder and pool screws count as left, since they still need holes. With 5 on the board, 1 in
    // the holder, 3 open holes and a surplus of 3, the colour just passes, 6 against 6; one screw
    // fewer and it fails.
    return left >= _state->AvailableHolesForScrew(screwType) + RequiredSurplus();
}

std::vector<int> StageCreationStrategyByGameBoard::CandidateTypes(const ScrewDependencyGraph& graph) const {
    std::vector<int> types = graph.GetAllScrewTypes();
    for (const ScrewPtr& screw : _state->GetHolderScrews()) AddOnce(types, screw->screw_id);
    for (const ScrewPtr& screw : _state->ClearedScrewsPool()) AddOnce(types, screw->screw_id);
    std::erase(types, kLeaderboardTokenScrewId);
    return types;
}

PValueInfo StageCreationStrategyByGameBoard::CalPValueForScrew(int screwType, const ScrewDependencyGraph& graph) const {
    PValueInfo info = PValueCalculator(*_state, graph).CalPValueForScrew(screwType);
    // The graph's count takes in hidden screws too, so this agrees with IsScrewValidForNewStage
    // without counting the board again for each colour.
    info.ValidCandidate = IsValidForNewStage(screwType, graph.ScrewsOnBoard(screwType));
    return info;
}

Candidates StageCreationStrategyByGameBoard::CalPValuesInfo(const std::vector<int>& screwTypes,
                                                            const ScrewDependencyGraph& graph) const {
    Candidates candidates;
    for (int type : screwTypes) candidates.push_back(CalPValueForScrew(type, graph));
    return candidates;
}

StagePtr StageCreationStrategyByGameBoard::CreateStageByRule(GameFlowPhase phase, const Candidates& candidates,
                                                             const ScrewDependencyGraph& graph) {
    const Decision decision = FindMatchPValue(phase, candidates);
    StagePtr stage = CreateStage(PickScrewType(decision.survivors, graph), decision.label);
    // This must follow the rule: RaisePressure has by then moved the pressure to medium, so the
    // box that raised it is the one marked. The medium rule dereferences the mark on the next
    // puzzle box.
    if (_puzzlePhase.Pressure != Pressure::High && !_puzzlePhase.HighPressureStage) {
        _puzzlePhase.HighPressureStage = stage;
        stage->HighP = true;
    }
    return stage;
}

Decision StageCreationStrategyByGameBoard::FindMatchPValue(GameFlowPhase phase, const Candidates& candidates) {
    if (phase == GameFlowPhase::Easy) return FindMatchPValue_EasyPhase(candidates);
    if (phase == GameFlowPhase::Puzzle) return FindMatchPValue_PuzzlePhase(candidates);
    return FindMatchPValue_StuckPhase(candidates);
}

Decision StageCreationStrategyByGameBoard::FindMatchPValue_PuzzlePhase(const Candidates& candidates) {
    if (_puzzlePhase.Pressure == Pressure::High) return RaisePressure(candidates);
    // An empty answer means that the marked box needs no more help, and control falls through to
    // relief within the same decision.
    if (_puzzlePhase.Pressure == Pressure::Medium)
        if (auto decision = FindPuzzlePhaseMediumPressurePs(candidates, *_puzzlePhase.HighPressureStage))
            return *decision;
    return GiveRelief(candidates);
}

Decision StageCreationStrategyByGameBoard::FindPuzzlePhaseHighPressurePs(const Candidates& candidates) {
    return FirstTier(candidates, {{"PH1", Both(IsExpensive, CanFill), HighestP},
                                  {"PH2", Both(IsExpensive, CannotFill), HighestP},
                                  {"PH3", Both(IsCheap, CannotFill), HighestP},
                                  {"PH4", Both(IsCheap, CanFill), HighestP}});
}

Decision StageCreationStrategyByGameBoard::RaisePressure(const Candidates& candidates) {
    Decision decision = FindPuzzlePhaseHighPressurePs(candidates);
    // When even the hardest colour is cheap and in reach, there is no pressure yet: the next box tries again.
    const PValueInfo& hardest = decision.survivors.front();
    // A colour from PH3 is cheap but can't be filled, so it still raises the pressure; one from
    // PH4 leaves it high.
    if (IsExpensive(hardest) || CannotFill(hardest)) _puzzlePhase.Pressure = Pressure::Medium;
    return decision;
}

Decision StageCreationStrategyByGameBoard::GiveRelief(const Candidates& candidates) {
    _puzzlePhase.Pressure = Pressure::Low;
    // The reset comes on the third relief box, but that box is still chosen by the low pressure
    // rule below; the next puzzle box starts from high pressure.
    if (++_puzzlePhase.LowPressureStagesCount >= kLowPressureStages) _puzzlePhase.ResetToHighPressure();
    return FindPuzzlePhaseLowPressurePs(candidates);
}

// Every colour in sight has its boxes already, so the choice falls to the grey and hidden layers.
int StageCreationStrategyByGameBoard::FindValidScrewTypeForNewStage() const {
    const std::vector<BoardScrew> screws = _board->Screws();
    // Counted in full beforehand, because the first screw of a colour is already tested against
    // the colour's total.
    std::unordered_map<int, int> ofType;
    for (const BoardScrew& screw : screws) ++ofType[screw.type];
    for (const BoardScrew& screw : screws)
        if (screw.type != kLeaderboardTokenScrewId && IsValidForNewStage(screw.type, ofType[screw.type]))
            return screw.type;
    return 0;
}

StagePtr StageCreationStrategyByGameBoard::CreateStage(int screwType, std::string label) {
    auto stage = std::make_shared<StageState>();
    // The id is the count before this box, so ids run from 0 without gaps across both ways of
    // making one.
    stage->InitWithLevelData(StageModel::CreateEmptyStage(screwType, kScrewsPerStage), _usedStages++);
    stage->DecisionReason = std::move(label);
    return stage;
}

int StageCreationStrategyByGameBoard::LastCompleteType() const {
    return _state->LastCompleteStage() ? _state->LastCompleteStage()->ScrewType() : -1;
}

int StageCreationStrategyByGameBoard::LastCreateType() const {
    return _lastCreateStage ? _lastCreateStage->ScrewType() : -1;
}

std::string StageCreationStrategyByGameBoard::LastCreateDecision() const {
    return _lastCreateStage ? _lastCreateStage->DecisionReason : "";
}

}  // namespace nuvora
