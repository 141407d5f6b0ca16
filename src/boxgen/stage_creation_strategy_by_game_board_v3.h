/// The newer box generator. It narrows the colours with chains of filters, none of which may empty the list, and draws
/// one of the survivors at random.
#pragma once

#include "boxgen/stage_creation_strategy_by_game_board.h"

namespace nuvora {

class StageCreationStrategyByGameBoardV3 final : public StageCreationStrategyByGameBoard {
public:
    std::string GetState() const override;

    Decision FindMatchPValue_EasyPhase(const Candidates& candidates) const override;
    Decision FindMatchPValue_StuckPhase(const Candidates& candidates) const override;
    std::optional<Decision> FindPuzzlePhaseMediumPressurePs(const Candidates& candidates,
                                                            const StageState& marked) const override;
    Decision FindPuzzlePhaseLowPressurePs(const Candidates& candidates) const override;

private:
    int RequiredSurplus() const override { return kScrewsPerStage; }
    int PickScrewType(const Candidates& survivors, const ScrewDependencyGraph& graph) const override;
    bool NeedsHelp(const PValueInfo& record, const StageState& marked) const;
};

}  // namespace nuvora
