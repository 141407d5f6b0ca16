/*
 * Applies the rules for screws, boxes, holder and pool, and tells the host when the outcome is
 * settled. A screw that fills a box makes the generator create a successor, which is filled from
 * the pool and then waits until the view side asks for it with MoveWaitingStageToCurrent. Filling
 * can therefore recurse, so a win is checked only at the end of the public operations. Init must
 * come before screws are collected, because a full box uses the generator unchecked.
 */
#include "board/state/game_state.h"

#include <algorithm>
#include <utility>

#include "board/data/level_config.h"
#include "boxgen/stage_creation_strategy.h"
#include "platform/log.h"

namespace nuvora {
namespace {

int CountOfType(const std::vector<ScrewPtr>& screws, int screwType) {
    // Holder slots may be null, so each entry is tested before its type is read.
    return static_cast<int>(
        std::ranges::count_if(screws, [&](const ScrewPtr& screw) { return screw && screw->screw_id == screwType; }));
}

StageHoleLocation FindHole(const std::vector<StagePtr>& stages, const ScrewModel& screw) {
    // The first box in list order wins, and within it the first hole that fits.
    for (const StagePtr& stage : stages)
        if (const auto hole = GameState::FindHoleInStageForScrew(*stage, screw); hole.IsValid()) return hole;
    return StageHoleLocation::InvalidLocation();
}

}  // namespace

GameState::GameState(LevelPtr levelData, bool doubleBoxMode, std::unique_ptr<GameStateHost> host)
    : _level(std::move(levelData)),
      _doubleBox(doubleBoxMode),
      _host(std::move(host)),
      _holderScrews(kInitialHolderSlots) {}

GameState::~GameState() = default;

void GameState::Init(std::unique_ptr<IStageCreationStrategy> stageCreationStrategy, int initialStageCount) {
    _strategy = std::move(stageCreationStrategy);
    // Each box is listed before the next is made, so a generator that reads this state sees it. A
    // null result adds nothing.
    for (int i = 0; i < initialStageCount; ++i)
        if (StagePtr stage = _strategy->CreateNextStage(_currentPhase)) _currentStages.push_back(stage);
    // Set directly, so the host gets no OnStatusChanged for this step, unlike with
    // UpdateGameStatus.
    _status = GameStatus::Ongoing;
}

void GameState::UpdateGameStatus(GameStatus status) {
    _status = status;
    _host->OnStatusChanged(status);
}

std::vector<StagePtr> GameState::AllStages() const {
    // A full box stays in here until RemoveCurrentStage takes it out, which can be long after it
    // filled.
    std::vector<StagePtr> stages = _currentStages;
    stages.insert(stages.end(), _waitingStages.begin(), _waitingStages.end());
    return stages;
}

StagePtr GameState::GetCurrentStage(int stageId) const {
    const auto found = std::ranges::find(_currentStages, stageId, &StageState::StageId);
    return found == _currentStages.end() ? nullptr : *found;
}

int GameState::AllStagesCount() const { return _strategy ? _strategy->StagesCount() : 0; }

float GameState::GetStageProgress() const {
    const int all = AllStagesCount();
    // Three full boxes out of 12 give 0.25. The test avoids dividing by zero before Init.
    return all > 0 ? static_cast<float>(_completedStages.size()) / static_cast<float>(all) : 0;
}

bool GameState::HasNextStage() const { return _strategy && _strategy->CanCreateNewStage(); }

bool GameState::HasStage(int screwType) const {
    return std::ranges::count(AllStages(), screwType, &StageState::ScrewType) > 0;
}

int GameState::AvailableHolesForScrew(int screwType) const {
    int holes = 0;
    for (const StagePtr& stage : AllStages())
        if (stage->ScrewType() == screwType) holes += stage->AvailableHoles();
    return holes;
}

// Also true when no box is left at all, which is why IsLevelDone asks for HasNextStage as well.
bool GameState::IsGameSuccess() const { return std::ranges::all_of(AllStages(), &StageState::AllFilled); }

StageHoleLocation GameState::FindHoleInStageForScrew(const StageState& stage, const ScrewModel& screw) {
    // A leaderboard token fits no box, whatever its id.
    if (screw.IsLeaderboardToken()) return StageHoleLocation::InvalidLocation();
    for (int hole = 0; hole < stage.HoleCount(); ++hole)
        if (!stage.HoleFilled(hole) && stage.WantedType(hole) == screw.screw_id) return {stage.StageId, hole};
    return StageHoleLocation::InvalidLocation();
}

StageHoleLocation GameState::FindHoleInAllStagesForScrew(const ScrewModel& screw) const {
    return FindHole(_currentStages, screw);
}

StageHoleLocation GameState::FindHoleInAllStagesForScrewWithAnim(const ScrewModel& screw) const {
    std::vector<StagePtr> standing = _currentStages;
    // Filters a copy, so the current list keeps the boxes that the host says are not in place.
    std::erase_if(standing, [&](const StagePtr& stage) { return !_host->IsStageInPlace(stage->StageId); });
    return FindHole(standing, screw);
}

void GameState::CollectScrew(StageHoleLocation location, const ScrewPtr& screw) {
    // Only the box id of the location is used; the hole is searched again. The caller's hole index
    // should come from the same search, or the view will show the screw in another hole. An id
    // that is not current collects nothing.
    if (const StagePtr stage = GetCurrentStage(location.StageId)) CollectScrew(stage, screw);
    CheckLevelDone();
}

void GameState::CollectScrew(const StagePtr& stage, const ScrewPtr& screw) {
    // Works on a box that is in neither list yet, which is how a new box is filled before it is
    // queued.
    const StageHoleLocation hole = FindHoleInStageForScrew(*stage, *screw);
    if (!hole.IsValid()) return;
    stage->CollectScrewToHole(hole.HoleIndex, screw);
    if (stage->AllFilled()) OnStageFull(stage);
}

void GameState::OnStageFull(const StagePtr& stage) {
    _lastCompleteStage = stage;
    // Counted before the progress is read, so the phase already includes this box: when the third
    // of 12 fills, the curve is asked for 0.25, and the successor is made with the answer.
    _completedStages.insert(stage->StageId);
    OnStageComplete.Raise(stage->StageId);

    const NuvoraDiffCurve* curve = _host->DiffCurve();
    _currentPhase = curve ? static_cast<GameFlowPhase>(curve->GetDifficulty(GetStageProgress())) : GameFlowPhase::Easy;

    // Filling comes before queueing, so a successor that the pool fills at once queues its own successor first.
    if (const StagePtr successor = _strategy->CreateNextStage(_currentPhase)) {
        // This may come back into OnStageFull. Each nested round uses up screws from the pool, so
        // the chain ends.
        FillStageWithClearedScrewsPool(successor);
        _waitingStages.push_back(successor);
    }
}

void GameState::FillStageWithClearedScrewsPool(const StagePtr& stage) {
    for (int hole = 0; hole < stage->HoleCount(); ++hole) {
        if (stage->HoleFilled(hole)) continue;
        // CollectScrew picks the hole itself, yet it lands on this one: an earlier empty hole of
        // the same type would already have taken the screw.
        if (const ScrewPtr screw = TakeOneFromClearedScrewsPool(stage->WantedType(hole))) CollectScrew(stage, screw);
    }
}

ScrewPtr GameState::TakeOneFromClearedScrewsPool(int screwType) {
    const auto found = std::ranges::find(_clearedScrewsPool, screwType, &ScrewModel::screw_id);
    if (found == _clearedScrewsPool.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator.
    ScrewPtr screw = *found;
    _clearedScrewsPool.erase(found);
    return screw;
}

// Runs at the end of an operation, never inside one: a half-filled last box that is not queued yet would look like a
// win.
void GameState::CheckLevelDone() {
    // Full boxes alone are not enough: the generator must have nothing left to make.
    if (IsLevelDone()) _host->OnOutcomeDecided();
}

// An unknown id gives null, and since the list holds no nulls, nothing is erased.
void GameState::RemoveCurrentStage(int stageId) { std::erase(_currentStages, GetCurrentStage(stageId)); }

StagePtr GameState::MoveWaitingStageToCurrent() {
    if (_waitingStages.empty()) {
        // An empty queue is normal once the generator has run out; it is logged only while more
        // boxes could come.
        if (HasNextStage()) Log::Error("waiting stage null");
        return nullptr;
    }
    // Joins at the end, so boxes that came earlier are offered screws first.
    _currentStages.push_back(_waitingStages.front());
    _waitingStages.erase(_waitingStages.begin());
    return _currentStages.back();
}

int GameState::AddSpecialStage() {
    if (_status != GameStatus::Ongoing || !HasNextStage()) return -1;
    const StagePtr stage = _strategy->CreateNewStageByHolder(GetHolderScrews());
    if (!stage) return -1;
    // The pool may fill the box completely, which queues a successor. The box still joins the
    // current list, and the level may be done by then.
    FillStageWithClearedScrewsPool(stage);
    _currentStages.push_back(stage);
    CheckLevelDone();
    return stage->StageId;
}

std::vector<ScrewPtr> GameState::GetHolderScrews() const {
    std::vector<ScrewPtr> screws = _holderScrews;
    // Closes the gaps, so an index into the result is not a slot number.
    std::erase(screws, nullptr);
    return screws;
}

int GameState::HolderScrewsCount() const { return static_cast<int>(GetHolderScrews().size()); }

int GameState::ScrewsCountInHolder(int screwType) const { return CountOfType(_holderScrews, screwType); }

int GameState::ScrewsCountInClearedScrewsPool(int screwType) const {
    return CountOfType(_clearedScrewsPool, screwType);
}

int GameState::GetEmptyHolderHole() const {
    const auto found = std::ranges::find(_holderScrews, nullptr);
    return found == _holderScrews.end() ? -1 : static_cast<int>(found - _holderScrews.begin());
}

bool GameState::IsHoleCountMax() const { return std::ssize(_holderScrews) >= kMaxHolderSlots; }

bool GameState::CheckGameOver() const {
    const std::vector<StagePtr> stages = AllStages();
    // One empty slot is enough to make this false. A screw that fits a waiting box also keeps the
    // game going, although that box is not on screen yet.
    return std::ranges::all_of(_holderScrews,
                               [&](const ScrewPtr& screw) { return screw && !FindHole(stages, *screw).IsValid(); });
}

void GameState::PutScrewIntoHolder(const ScrewPtr& screw) {
    // Needs an empty slot: without one the screw is not stored, though the check below still runs.
    if (const int slot = GetEmptyHolderHole(); slot >= 0) _holderScrews[slot] = screw;
    if (CheckGameOver()) _host->OnOutcomeDecided();
}

// Empties the slot but keeps it, so the other indexes stay valid; an index out of range throws.
void GameState::ClearHolderScrew(int holderHoleIndex) { _holderScrews.at(holderHoleIndex) = nullptr; }

void GameState::ClearHolderScrews() {
    for (ScrewPtr& slot : _holderScrews) {
        // Handing the screw on may run the generator, which must not still see it in the holder.
        const ScrewPtr screw = std::exchange(slot, nullptr);
        // The boxes on screen are asked first, and the pool takes what they refuse.
        if (screw && !_host->TrySendToStage(screw)) AddScrewToClearedPoolAndFillStage(screw);
    }
}

void GameState::AddScrewToClearedPoolAndFillStage(const ScrewPtr& screw) {
    _clearedScrewsPool.push_back(screw);
    // By index and by copy: filling one box can queue more.
    for (size_t i = 0; i < _waitingStages.size(); ++i) FillStageWithClearedScrewsPool(StagePtr(_waitingStages[i]));
    CheckLevelDone();
}

void GameState::AddExtraHolderHole(bool toHead) {
    // Adding at the head moves every screw one slot up, so slot numbers taken earlier are out of
    // date. At 11 slots nothing happens.
    if (!IsHoleCountMax()) _holderScrews.insert(toHead ? _holderScrews.begin() : _holderScrews.end(), nullptr);
}

}  // namespace nuvora
