/// The default box generator. It ranks colours in tiers by their price and breaks ties with a score; it draws no
/// random numbers, so the same position always gives the same box.
#pragma once

#include "boxgen/stage_creation_strategy_by_game_board.h"

namespace nuvora {

class StageCreationStrategyByGameBoardV2 final : public StageCreationStrategyByGameBoard {
public:
    std::string GetState() const override;

    Decision FindMatchPValue_EasyPhase(const Candidates& candidates) const override;
    Decision FindMatchPValue_StuckPhase(const Candidates& candidates) const override;
    std::optional<Decision> FindPuzzlePhaseMediumPressurePs(const Candidates& candidates,
                                                            const StageState& marked) const override;
    Decision FindPuzzlePhaseLowPressurePs(const Candidates& candidates) const override;
    /// The first candidate with the best score.
    PValueInfo FindTargetScrewTypeWithCommonFilter(const Candidates& candidates,
                                                   const ScrewDependencyGraph& graph) const;

private:
    int RequiredSurplus() const override { return 1; }
    PValueInfo CalPValueForScrew(int screwType, const ScrewDependencyGraph& graph) const override;
    int PickScrewType(const Candidates& survivors, const ScrewDependencyGraph& graph) const override;
    int Score(int screwType, const ScrewDependencyGraph& graph) const;
};

}  // namespace nuvora
