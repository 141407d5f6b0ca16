/// What both versions of the box generator share. A decision prices every colour in sight, lets the rule of the current
/// phase narrow them down, and picks one of the survivors. The versions supply most rules and the final pick.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "boxgen/candidates.h"
#include "boxgen/puzzle_phase_info.h"
#include "boxgen/screw_dependency_graph.h"
#include "boxgen/stage_creation_strategy.h"

namespace nuvora {

class StageCreationStrategyByGameBoard : public IStageCreationStrategy {
public:
    void Init(const GameState& gameState, std::shared_ptr<const IScrewBoard> board) final;
    bool CanCreateNewStage() const final { return _usedStages < StagesCount(); }
    StagePtr CreateNextStage(GameFlowPhase phase) final;
    StagePtr CreateNewStageByHolder(const std::vector<ScrewPtr>& holderScrews) final;
    std::vector<PValueInfo> GetStageScrewPValues() const final;
    int StagesCount() const final { return _totalScrews / kScrewsPerStage; }

    const PuzzlePhaseInfo& PuzzePhaseData() const { return _puzzlePhase; }
    bool IsScrewValidForNewStage(int screwType) const;

    // The rules. Each needs at least one valid candidate, and then leaves at least one.
    virtual Decision FindMatchPValue_EasyPhase(const Candidates& candidates) const = 0;
    virtual Decision FindMatchPValue_StuckPhase(const Candidates& candidates) const = 0;
    static Decision FindPuzzlePhaseHighPressurePs(const Candidates& candidates);
    /// Nothing once the marked box needs no more help.
    virtual std::optional<Decision> FindPuzzlePhaseMediumPressurePs(const Candidates& candidates,
                                                                    const StageState& marked) const = 0;
    virtual Decision FindPuzzlePhaseLowPressurePs(const Candidates& candidates) const = 0;

protected:
    /// How many screws beyond its free holes a colour must have left to earn another box.
    virtual int RequiredSurplus() const = 0;
    virtual PValueInfo CalPValueForScrew(int screwType, const ScrewDependencyGraph& graph) const;
    virtual int PickScrewType(const Candidates& survivors, const ScrewDependencyGraph& graph) const = 0;

    const GameState& State() const { return *_state; }
    int UsedStages() const { return _usedStages; }
    /// The colours are -1, and the label is empty, while there is no such box.
    int LastCompleteType() const;
    int LastCreateType() const;
    std::string LastCreateDecision() const;

private:
    std::vector<int> CandidateTypes(const ScrewDependencyGraph& graph) const;
    Candidates CalPValuesInfo(const std::vector<int>& screwTypes, const ScrewDependencyGraph& graph) const;
    StagePtr CreateStageByRule(GameFlowPhase phase, const Candidates& candidates, const ScrewDependencyGraph& graph);
    Decision FindMatchPValue(GameFlowPhase phase, const Candidates& candidates);
    Decision FindMatchPValue_PuzzlePhase(const Candidates& candidates);
    Decision RaisePressure(const Candidates& candidates);
    Decision GiveRelief(const Candidates& candidates);
    int FindValidScrewTypeForNewStage() const;
    /// `IsScrewValidForNewStage` with the colour's screws on the board already counted.
    bool IsValidForNewStage(int screwType, int onBoard) const;
    StagePtr CreateStage(int screwType, std::string label);

    const GameState* _state = nullptr;
    std::shared_ptr<const IScrewBoard> _board;
    int _usedStages = 0;  // Also the next box id.
    int _totalScrews = 0;
    PuzzlePhaseInfo _puzzlePhase;
    StagePtr _lastCreateStage;
    /// Built anew for each decision, in the same storage.
    mutable ScrewDependencyGraph _graph;
};

}  // namespace nuvora
