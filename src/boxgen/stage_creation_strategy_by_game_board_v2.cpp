/*
 * Chooses the colour of the next box from the candidates' P values, with one rule for each phase
 * or pressure. A rule hands FirstTier a list of labelled tiers in order of preference, so moving a
 * row changes the choice. The medium-pressure rule may decline by returning nothing. PickScrewType
 * reduces a list of survivors to one colour, and Score settles what the tiers left equal.
 */
#include "boxgen/stage_creation_strategy_by_game_board_v2.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/state/game_state.h"
#include "boxgen/screw_dependency_graph.h"

namespace nuvora {
namespace {

constexpr int kMaxEasyP = 2;

// The score runs from 0 to 9: a colour that has a box and was also completed last gets 8 - 3 - 5 =
// 0 without the bonus, and a free one with neither penalty gets 8 + 1 = 9. The repeat penalty is
// the larger, so a colour that already has a box (5) beats the one just completed (3).
constexpr int kBaseScore = 8;
constexpr int kHasBoxPenalty = 3;
constexpr int kRepeatPenalty = 5;
constexpr int kFreeScrewBonus = 1;

bool IsEasy(const PValueInfo& info) { return info.PValue() <= kMaxEasyP; }

}  // namespace

Decision StageCreationStrategyByGameBoardV2::FindMatchPValue_EasyPhase(const Candidates& candidates) const {
    Decision decision = FirstTier(
        candidates, {{"E1", Both(IsEasy, CanFill), LowestP}, {"E2", CanFill, LowestP}, {"E3", CannotFill, LowestP}});
    // MostToSpare may return nothing; the tier's survivors then stay, so this step cannot empty
    // the decision.
    if (Candidates spare = MostToSpare(decision.survivors); !spare.empty()) decision.survivors = std::move(spare);
    return decision;
}

Decision StageCreationStrategyByGameBoardV2::FindMatchPValue_StuckPhase(const Candidates& candidates) const {
    return FirstTier(
        candidates,
        {{"S1", Both(IsExpensive, CanFill), LowestP}, {"S2", CannotFill, LowestP}, {"S3", AnyCandidate, HighestP}});
}

std::optional<Decision> StageCreationStrategyByGameBoardV2::FindPuzzlePhaseMediumPressurePs(
    const Candidates& candidates, const StageState& marked) const {
    const auto record = std::ranges::find(candidates, marked.ScrewType(), &PValueInfo::ScrewType);
    if (record == candidates.end()) return {};
    // A P of 3 on a box that is not filled asks for help, while a P of 2 does so only if
    // CannotFill holds. A filled box can still ask through CannotFill, since AllFilled guards just
    // the second half.
    const bool needsHelp = CannotFill(*record) || (!IsEasy(*record) && !marked.AllFilled());
    if (!needsHelp) return {};
    return FirstTier(candidates, {{"PM3", Both(IsCheap, CanFill), HighestP}, {"PM4", AnyCandidate, LowestP}});
}

Decision StageCreationStrategyByGameBoardV2::FindPuzzlePhaseLowPressurePs(const Candidates& candidates) const {
    return FirstTier(
        candidates,
        {{"PL1", Both(IsEasy, CanFill), HighestP}, {"PL2", CanFill, LowestP}, {"PL3", CannotFill, LowestP}});
}

PValueInfo StageCreationStrategyByGameBoardV2::FindTargetScrewTypeWithCommonFilter(
    const Candidates& candidates, const ScrewDependencyGraph& graph) const {
    // front() needs an entry, so the list of candidates must not be empty.
    return WithGreatest(candidates, [&](const PValueInfo& info) { return Score(info.ScrewType, graph); }).front();
}

int StageCreationStrategyByGameBoardV2::Score(int screwType, const ScrewDependencyGraph& graph) const {
    int score = kBaseScore;
    if (State().HasStage(screwType)) score -= kHasBoxPenalty;
    if (screwType == LastCompleteType()) score -= kRepeatPenalty;
    if (graph.GetNonDependencyScrewNode(screwType)) score += kFreeScrewBonus;
    return score;
}

int StageCreationStrategyByGameBoardV2::PickScrewType(const Candidates& survivors,
                                                      const ScrewDependencyGraph& graph) const {
    return FindTargetScrewTypeWithCommonFilter(survivors, graph).ScrewType;
}

PValueInfo StageCreationStrategyByGameBoardV2::CalPValueForScrew(int screwType,
                                                                 const ScrewDependencyGraph& graph) const {
    PValueInfo info = StageCreationStrategyByGameBoard::CalPValueForScrew(screwType, graph);
    info.CandidateScrewCount = 0;  // No rule of this version reads it, and its diagnostics show 0.
    return info;
}

std::string StageCreationStrategyByGameBoardV2::GetState() const {
    const GameFlowPhase phase = State().CurrentPhase();
    return fmt::format("V2 Created Stages {}/{}, LastComplete->{}, LastCreate->({}-{}),  Phase -> {},{}", UsedStages(),
                       StagesCount(), LastCompleteType(), LastCreateType(), LastCreateDecision(), EnumName(phase),
                       phase == GameFlowPhase::Puzzle ? "Puzzle Pressure Info: " + PuzzePhaseData().ToString() : "");
}

}  // namespace nuvora
