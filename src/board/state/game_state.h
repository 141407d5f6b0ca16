/// The rules of one running level: its boxes, the holder and the pool of cleared screws. It knows no views. The model
/// always moves first, so it can see a box as full, or the level as over, while screws are still in the air.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "base/event.h"
#include "board/data/game_flow_phase.h"
#include "board/model/level_model.h"
#include "board/state/game_state_host.h"
#include "board/state/game_status.h"
#include "board/state/stage_state.h"

namespace nuvora {

class IStageCreationStrategy;

class GameState final {
public:
    static constexpr int kInitialHolderSlots = 5;
    static constexpr int kMaxHolderSlots = 11;

    /// Raised with the id of a box that has become full.
    Event<int> OnStageComplete;

    GameState(LevelPtr levelData, bool doubleBoxMode,
              std::unique_ptr<GameStateHost> host = std::make_unique<GameStateHost>());
    ~GameState();

    /// Takes a generator that is already bound to this state, and makes the starting boxes.
    void Init(std::unique_ptr<IStageCreationStrategy> stageCreationStrategy, int initialStageCount);

    const LevelPtr& Level() const { return _level; }
    bool DoubleBox() const { return _doubleBox; }
    GameStatus Status() const { return _status; }
    void UpdateGameStatus(GameStatus status);
    GameFlowPhase CurrentPhase() const { return _currentPhase; }
    void UpdateGameFlowPhase(GameFlowPhase phase) { _currentPhase = phase; }
    /// Null before `Init`.
    IStageCreationStrategy* StageCreationStrategy() const { return _strategy.get(); }

    // Boxes.
    const std::vector<StagePtr>& CurrentStages() const { return _currentStages; }
    const std::vector<StagePtr>& WaitingStages() const { return _waitingStages; }
    const std::set<int>& CompletedStages() const { return _completedStages; }
    const StagePtr& LastCompleteStage() const { return _lastCompleteStage; }
    StagePtr GetCurrentStage(int stageId) const;
    int AllStagesCount() const;
    float GetStageProgress() const;
    bool HasNextStage() const;
    bool HasStage(int screwType) const;
    int AvailableHolesForScrew(int screwType) const;
    /// Every box that exists is full.
    bool IsGameSuccess() const;
    /// Every box that will ever exist is full.
    bool IsLevelDone() const { return IsGameSuccess() && !HasNextStage(); }

    static StageHoleLocation FindHoleInStageForScrew(const StageState& stage, const ScrewModel& screw);
    /// Searches the current boxes, wherever their views are.
    StageHoleLocation FindHoleInAllStagesForScrew(const ScrewModel& screw) const;
    /// Searches the current boxes that stand in place.
    StageHoleLocation FindHoleInAllStagesForScrewWithAnim(const ScrewModel& screw) const;

    void CollectScrew(StageHoleLocation location, const ScrewPtr& screw);
    void RemoveCurrentStage(int stageId);
    StagePtr MoveWaitingStageToCurrent();
    /// Adds an extra box for the holder's commonest colour and returns its id, or -1.
    int AddSpecialStage();

    // Holder and pool.
    /// One entry for each slot; null while it is empty.
    const std::vector<ScrewPtr>& HolderScrews() const { return _holderScrews; }
    /// The screws of the occupied slots.
    std::vector<ScrewPtr> GetHolderScrews() const;
    const std::vector<ScrewPtr>& ClearedScrewsPool() const { return _clearedScrewsPool; }
    int HolderScrewsCount() const;
    int ScrewsCountInHolder(int screwType) const;
    int ScrewsCountInClearedScrewsPool(int screwType) const;
    /// The first empty slot, or -1.
    int GetEmptyHolderHole() const;
    bool IsHoleCountMax() const;
    /// The holder is full and none of its screws fits a current or waiting box.
    bool CheckGameOver() const;

    void PutScrewIntoHolder(const ScrewPtr& screw);
    void ClearHolderScrew(int holderHoleIndex);
    /// The magnet: every holder screw goes to a box or to the pool.
    void ClearHolderScrews();
    /// The hammer, for a screw that fits no current box.
    void AddScrewToClearedPoolAndFillStage(const ScrewPtr& screw);
    void AddExtraHolderHole(bool toHead);

private:
    std::vector<StagePtr> AllStages() const;
    void CollectScrew(const StagePtr& stage, const ScrewPtr& screw);
    void OnStageFull(const StagePtr& stage);
    void FillStageWithClearedScrewsPool(const StagePtr& stage);
    ScrewPtr TakeOneFromClearedScrewsPool(int screwType);
    void CheckLevelDone();

    LevelPtr _level;
    bool _doubleBox;
    std::unique_ptr<GameStateHost> _host;
    std::unique_ptr<IStageCreationStrategy> _strategy;
    GameStatus _status = GameStatus::None;
    GameFlowPhase _currentPhase = GameFlowPhase::Easy;
    std::vector<StagePtr> _currentStages;
    std::vector<StagePtr> _waitingStages;
    std::set<int> _completedStages;
    StagePtr _lastCompleteStage;
    std::vector<ScrewPtr> _holderScrews;
    std::vector<ScrewPtr> _clearedScrewsPool;
};

}  // namespace nuvora
