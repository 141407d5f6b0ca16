/*
 * Chooses the next box's colour by sending the valid candidates through one chain of filters.
 * RunRule takes the first row of a rule's table whose entry test some candidate passes and tries
 * no later row. RunChain then narrows that group step by step and labels the decision with the
 * step that settled it. The low-pressure rule shares the easy table, and the medium one first asks
 * NeedsHelp.
 */
#include "boxgen/stage_creation_strategy_by_game_board_v3.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "board/state/game_state.h"
#include "platform/random.h"

namespace nuvora {
namespace {

/// From this P on, the marked box is still hard to serve.
constexpr int kStillHardP = 3;

using Filter = Candidates (*)(const Candidates&, const GameState&);

Candidates FilterDifferentTypeWithCurrentStages(const Candidates& candidates, const GameState& state) {
    return Where(candidates, [&](const PValueInfo& info) { return !state.HasStage(info.ScrewType); });
}

Candidates FilterDifferentTypeWithLastComplete(const Candidates& candidates, const GameState& state) {
    const StagePtr& last = state.LastCompleteStage();
    return Where(candidates, [&](const PValueInfo& info) { return !last || info.ScrewType != last->ScrewType(); });
}

Candidates FilterMostTypeInHolder(const Candidates& candidates, const GameState& state) {
    return WithGreatest(candidates, [&](const PValueInfo& info) { return state.ScrewsCountInHolder(info.ScrewType); });
}

// MostToSpare may come back empty, so this filter serves as a narrowing step, where an empty
// result is dropped, and not as a closing one.
Candidates FilterNLessThan0(const Candidates& candidates, const GameState&) { return MostToSpare(candidates); }
Candidates FilterMinP(const Candidates& candidates, const GameState&) { return LowestP(candidates); }
Candidates FilterMaxP(const Candidates& candidates, const GameState&) { return HighestP(candidates); }

/// One row of a rule. Its steps are numbered from `firstStep`; a label is the rule's name and the step's number.
/// Every chain opens with the same two steps, which prefer a colour that the player has not just seen on a box.
struct Chain {
    CandidateTest entry;
    int firstStep;
    // Null skips the step and uses up no number, so a chain that starts at 5 without it closes as
    // step 7.
    Filter narrowing = nullptr;
    Filter closing = nullptr;
};

// Rows go from most to least wanted. The numbers run on from row to row, as 1 to 4, 5 to 7, 8 to
// 11 and 12 to 15, so a filter added to one row means renumbering those below.
const Chain kEasyChains[] = {
    {Both(IsCheap, CanFill), 1, FilterNLessThan0, FilterMostTypeInHolder},
    {IsCheap, 5, nullptr, FilterMinP},
    {CanFill, 8, FilterMostTypeInHolder, FilterMinP},
    {AnyCandidate, 12, FilterMostTypeInHolder, FilterMinP},
};

const Chain kMediumChains[] = {
    {Both(IsCheap, CanFill), 1, nullptr, FilterMaxP},
    {IsCheap, 4, nullptr, FilterMostTypeInHolder},
    {CanFill, 7, nullptr, FilterMinP},
    {AnyCandidate, 10, nullptr, FilterMostTypeInHolder},
};

// The order of the rows counts here, not the step numbers: the row that starts at 4 is tried
// before the one that starts at 1.
const Chain kStuckChains[] = {
    {Both(IsCheap, CannotFill), 4},
    {Both(IsExpensive, CanFill), 1, nullptr, FilterMinP},
    {Both(IsCheap, CanFill), 6},
};

Decision RunChain(const char* rule, const Chain& chain, Candidates list, const GameState& state) {
    int step = chain.firstStep;
    if (list.size() == 1) return {list, fmt::format("{}-pre{}", rule, step)};
    for (Filter filter : {FilterDifferentTypeWithCurrentStages, FilterDifferentTypeWithLastComplete, chain.narrowing}) {
        if (!filter) continue;
        // A filter that would remove every colour is ignored, but its step still counts.
        if (Candidates kept = filter(list, state); !kept.empty()) list = std::move(kept);
        if (list.size() == 1) return {list, fmt::format("{}{}", rule, step)};
        ++step;
    }
    if (!chain.closing) return {list, {}};
    return {chain.closing(list, state), fmt::format("{}{}", rule, step)};
}

/// Runs the first chain that a valid candidate enters.
std::optional<Decision> RunRule(const char* rule, std::span<const Chain> chains, const Candidates& candidates,
                                const GameState& state) {
    const Candidates valid = ValidOnly(candidates);
    for (const Chain& chain : chains)
        if (Candidates entered = Where(valid, chain.entry); !entered.empty())
            return RunChain(rule, chain, std::move(entered), state);
    return {};
}

}  // namespace

Decision StageCreationStrategyByGameBoardV3::FindMatchPValue_EasyPhase(const Candidates& candidates) const {
    // value() throws when no chain is entered, so the list must hold a valid candidate.
    return RunRule("easy", kEasyChains, candidates, State()).value();
}

Decision StageCreationStrategyByGameBoardV3::FindMatchPValue_StuckPhase(const Candidates& candidates) const {
    // A valid colour that is neither IsCheap nor CanFill enters none of the three chains; if there
    // are only such colours, all of them survive.
    return RunRule("stuck", kStuckChains, candidates, State()).value_or(Decision{ValidOnly(candidates), "stuck8"});
}

std::optional<Decision> StageCreationStrategyByGameBoardV3::FindPuzzlePhaseMediumPressurePs(
    const Candidates& candidates, const StageState& marked) const {
    const auto record = std::ranges::find(candidates, marked.ScrewType(), &PValueInfo::ScrewType);
    if (record == candidates.end() || !NeedsHelp(*record, marked)) return {};
    return RunRule("PM", kMediumChains, candidates, State());
}

// A filled box needs nothing, whatever its P. Below a P of 3, a single box with 3 available holes
// and 2 candidate screws needs help, but a second box of the same colour cancels that.
bool StageCreationStrategyByGameBoardV3::NeedsHelp(const PValueInfo& record, const StageState& marked) const {
    if (marked.AllFilled()) return false;
    if (record.PValue() >= kStillHardP) return true;
    const auto boxes = std::ranges::count(State().CurrentStages(), record.ScrewType, &StageState::ScrewType);
    return boxes < 2 && record.CandidateScrewCount < marked.AvailableHoles();
}

Decision StageCreationStrategyByGameBoardV3::FindPuzzlePhaseLowPressurePs(const Candidates& candidates) const {
    return FindMatchPValue_EasyPhase(candidates);
}

int StageCreationStrategyByGameBoardV3::PickScrewType(const Candidates& survivors, const ScrewDependencyGraph&) const {
    // The list must not be empty, since the drawn number indexes it directly.
    return survivors[Random::Range(0, static_cast<int>(survivors.size()))].ScrewType;
}

std::string StageCreationStrategyByGameBoardV3::GetState() const {
    const GameFlowPhase phase = State().CurrentPhase();
    return fmt::format("V3 Phase -> {} {}, Created Stages {}/{}, Last Complete Box->{}, New Box->({}-{})",
                       EnumName(phase), phase == GameFlowPhase::Puzzle ? PuzzePhaseData().ToString() : "", UsedStages(),
                       StagesCount(), LastCompleteType(), LastCreateType(), LastCreateDecision());
}

}  // namespace nuvora
