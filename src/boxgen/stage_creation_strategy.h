/// The box generator: it chooses the colour of every new box from what is left of the level. It moves no screw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/data/game_flow_phase.h"
#include "board/state/stage_state.h"
#include "boxgen/p_value_info.h"

namespace nuvora {

class GameState;
class IScrewBoard;

class IStageCreationStrategy {
public:
    virtual ~IStageCreationStrategy() = default;

    /// Binds the generator to one attempt. The state goes on to own the generator, and so outlives it.
    virtual void Init(const GameState& gameState, std::shared_ptr<const IScrewBoard> board) = 0;
    virtual bool CanCreateNewStage() const = 0;
    /// Null once every box of the level has been made.
    virtual StagePtr CreateNextStage(GameFlowPhase phase) = 0;
    /// An extra box, for the commonest colour among the given screws that still needs one.
    virtual StagePtr CreateNewStageByHolder(const std::vector<ScrewPtr>& holderScrews) = 0;
    /// What the colours of the current boxes cost right now; for diagnostics.
    virtual std::vector<PValueInfo> GetStageScrewPValues() const = 0;
    /// One line for diagnostics.
    virtual std::string GetState() const = 0;
    /// Boxes in the whole level.
    virtual int StagesCount() const = 0;
};

}  // namespace nuvora
