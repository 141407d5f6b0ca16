// The board in play: taking screws and jams, the tests for a won or blocked board, focus and effects.
#include "board/world/game_world.h"

#include "board/attributes/bomb_attribute.h"
#include "board/attributes/ice_attribute.h"
#include "board/attributes/shutter_attribute.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/state/jam_fall_particle_bounds.h"
#include "board/state/stage_item.h"
#include "board/world/holder_area.h"
#include "board/world/jam_item.h"
#include "board/world/screw_item.h"
#include "board/world/ticker_schedule.h"
#include "engine/input/click_dispatcher.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/register.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "liveops/framework/activity_controller.h"

namespace nuvora {
namespace {

constexpr float kEmptyBoardWinDelay = 4;
// Below StageItem::BaseLayer, which is 30. The raised orders, 800 here and 900 for a box, keep the
// same relation.
constexpr int kHolderOrder = 20;
constexpr int kHighlightedHolderOrder = 800;
/// The physics layer of the two bounds that watch for falling jams.
constexpr int kBoundsLayer = 0;

GamePlayController& Driver() { return GamePlayController::Instance(); }

// Paused counts as in play, so leaving the app from a paused level costs a life for the time away
// as well.
bool IsPlaying() { return Driver().Status() == GameStatus::Ongoing || Driver().Status() == GameStatus::Paused; }

/// A jam meets only those of its own layer, and the bounds.
void SeparatePhysicsLayers() {
    for (int a = 0; a < Physics::kLayers; ++a) {
        for (int b = a; b < Physics::kLayers; ++b) {
            // Since b starts at a, each pair is set once and the bounds layer, 0, can only turn up
            // as a in a mixed pair. Layers 3 and 3 collide, 0 and 3 collide, 3 and 4 do not. A
            // pair with the ghost layer never does, not even with itself.
            const bool ghost = a == GameWorld::kGhostLayer || b == GameWorld::kGhostLayer;
            Physics::SetLayersCollide(a, b, !ghost && (a == b || a == kBoundsLayer));
        }
    }
}

/// The model's hole for the screw, if the box that has it is in that state on screen.
StageHoleLocation HoleInBoxThatIs(StageItemState state, const DoubleStageArea& area, const ScrewModel& screw) {
    const StageHoleLocation hole = Driver().CurrentGameState().FindHoleInAllStagesForScrew(screw);
    // The model can know a box that has no view in the area yet, or one in another state. Both
    // give the default location, whose ids of -1 make it invalid.
    const Ref<StageItem> box = hole.IsValid() ? area.FindStageItem(hole.StageId) : nullptr;
    return box && box->ItemState() == state ? hole : StageHoleLocation();
}

}  // namespace

NV_REGISTER(GameWorld)

GameWorld::GameWorld() = default;
// Defined here, where TickerSchedule is a complete type, because the unique_ptr that holds it must
// be able to delete it.
GameWorld::~GameWorld() = default;

void GameWorld::OnWake() {
    SeparatePhysicsLayers();
    _ticker = std::make_unique<TickerSchedule>(&_holderArea->GetNode());
    // The flag is read at each click. A click that comes while operation is forbidden is dropped,
    // not kept for later.
    ClickDispatcher::Replace(this, [this](const PointerEvent&, const Action& deliver) {
        if (!_isForbidOperation) deliver();
    });
}

// Jams that go down with the world still call OnJamDestroyed; the flag stops them from changing
// the maps or notifying the driver.
void GameWorld::OnDestroy() { _clearing = true; }

int GameWorld::ScrewsCountOnJams(int screwType) const {
    // Compares the whole screw_id, so a screw of the same colour but another shape is not counted.
    const auto matches = [&](const auto& entry) { return entry.second->Model()->screw_id == screwType; };
    return static_cast<int>(std::ranges::count_if(_dicScrewItem, matches));
}

std::vector<Vec2> GameWorld::GetScrewItemsPos() const {
    std::vector<Vec2> positions;
    for (const auto& [id, screw] : _dicScrewItem) positions.push_back(screw->GetNode().WorldPosition());
    return positions;
}

bool GameWorld::TryCollectScrew(const ScrewPtr& screw, const Ref<ScrewItem>& item) {
    // Read first, because taking the screw off the board destroys its node.
    const Vec2 position = item->GetNode().WorldPosition();
    // Bookkeeping comes before destruction, as OnScrewCollect still needs the item's model and its
    // jam. The lambda captures locals by reference, so it may run only while this call is active.
    const auto takeOffBoard = [&] {
        OnScrewCollect(item);
        DestroyNodeOf(item);
    };
    // An ordinary screw leaves the board only if the driver runs the callback. A leaderboard token
    // needs no hole, so it comes off at once and always succeeds.
    if (!screw->IsLeaderboardToken()) return Driver().TryClickScrew(screw, position, takeOffBoard);
    takeOffBoard();
    Driver().OnCollectLeaderboardToken(position);
    return true;
}

// Exactly one half is looked up: a hole in a standing box gives holder index -1, and otherwise the
// location is invalid and the holder is asked. A box still moving in does not count here;
// TryFindMovingHoleForScrew covers it.
ScrewTarget GameWorld::FindTargetHoleForScrew(const ScrewModel& screw) const {
    const StageHoleLocation hole = HoleInBoxThatIs(StageItemState::StillInArea, *_stageArea, screw);
    return {hole, hole.IsValid() ? -1 : Driver().CurrentGameState().GetEmptyHolderHole()};
}

bool GameWorld::TryFindMovingHoleForScrew(const ScrewModel& screw, StageHoleLocation& location) const {
    // The output is overwritten even on failure, with an invalid location.
    location = HoleInBoxThatIs(StageItemState::MovingInToArea, *_stageArea, screw);
    return location.IsValid();
}

// Takes the screw out of the maps and releases its jam when it was the last one pinning it. With
// screws 4 and 7 on a jam, taking 4 leaves the jam in place, and taking 7 empties the list and
// removes the jam.
void GameWorld::OnScrewCollect(const Ref<ScrewItem>& item) {
    const int id = item->Model()->id;
    _dicScrewItem.erase(id);
    const Ref<JamItem> jam = item->GetConnectedJam();
    if (std::vector<int>* pinned = jam ? _dicJamScrew.Find(jam->Model()->id) : nullptr) {
        std::erase(*pinned, id);
        // RemoveJam erases the entry that pinned points into, so pinned must not be used after
        // this.
        if (pinned->empty()) RemoveJam(*jam);
    }
    CheckNoScrewCondition();
}

void GameWorld::RemoveJam(const JamItem& jam) {
    // A jam can come here twice, when its last screw goes and again when it is destroyed. Only the
    // call that erases it goes on, so its layer is counted down once.
    if (!_dicJamItems.erase(jam.Model()->id)) return;
    _dicJamScrew.erase(jam.Model()->id);
    // With no screws left on the board, there is no need to update which layers show.
    if (!_dicScrewItem.empty()) CheckLayerJamsUponJamRemoved(jam);
}

void GameWorld::CheckLayerJamsUponJamRemoved(const JamItem& jam) {
    int* count = _layerJamsCount.Find(jam.LayerId());
    if (!count) return;
    // A layer with two jams goes to 1 and stays in the map; the next removal takes it to 0 and
    // erases it. After that, count no longer points at an entry.
    if (--*count <= 0) _layerJamsCount.erase(jam.LayerId());
    CheckLayerDisplayState();
}

void GameWorld::OnJamDestroyed(const JamItem& jam) {
    if (_clearing) return;
    // A jam that never had a screw leaves the maps only now.
    RemoveJam(jam);
    Driver().JamDestroyed();
}

// A fallback win for a board without screws. Each call replaces the earlier timer, so at most one
// is pending, and OnGameComplete cancels it when the level ends first.
void GameWorld::CheckNoScrewCondition() {
    if (!_dicScrewItem.empty()) return;
    Timer::Cancel(_delayTimer);
    _delayTimer = Timer::DelayAction(this, kEmptyBoardWinDelay, [this] {
        // Tested again, since screws may have been added during the four seconds.
        if (_dicScrewItem.empty()) Driver().CompleteGame();
    });
}

void GameWorld::OnGameComplete() { Timer::Cancel(_delayTimer); }

// Looks for one screw that the player could still take. Null, already clicked and covered screws
// say nothing about a block and are skipped. The first with FailType::None ends the search and
// means the board is open; otherwise the result names the last clickable screw and what stops it.
// With no candidates the default block is returned.
BoardBlock GameWorld::CheckAllCannotClick() const {
    BoardBlock block;
    for (const auto& [id, screw] : _dicScrewItem) {
        if (!screw || screw->IsClicked() || !screw->CanClick()) continue;
        block = {screw->CheckAttributeFail(), screw};
        if (block.failType == FailType::None) break;
    }
    return block;
}

void GameWorld::ReviveAllBombs() {
    for (const auto& [id, screw] : _dicScrewItem) {
        const auto bomb = screw->GetAttribute<BombAttribute>();
        // Only a bomb that now refuses clicks is revived and removed; one still clickable stays on
        // its screw.
        if (!bomb || bomb->CanClick()) continue;
        bomb->Revive_Idle();
        screw->RemoveAttribute(bomb);
    }
}

void GameWorld::FreeUncoveredScrews() {
    for (const auto& [id, screw] : _dicScrewItem) {
        // A screw that cannot be clicked keeps its shutter and ice. One that can may carry both,
        // and loses both in the same pass.
        if (!screw->CanClick()) continue;
        if (const auto shutter = screw->GetAttribute<ShutterAttribute>()) shutter->Open();
        if (const auto ice = screw->GetAttribute<IceAttribute>()) ice->Shatter();
    }
}

void GameWorld::AddScrewToStage(StageHoleLocation location, const ScrewPtr& screw, Vec2 startPos) {
    _stageArea->AddScrew(location, screw, startPos);
}

void GameWorld::AddScrewToHolder(int index, const ScrewPtr& screw, Vec2 startPos) {
    _holderArea->AddScrewToHolder(index, screw, startPos);
}

Ref<Node> GameWorld::GetHolderHoleTransform(int index) const { return _holderArea->GetHoleTransform(index); }
void GameWorld::AddNewHole(bool toHead, bool needAnim) { _holderArea->AddNewHoleToHolder(toHead, needAnim); }
void GameWorld::ClearScrewFromHolder(int index) { _holderArea->ClearOneScrew(index); }
bool GameWorld::GetCollectState(int index) const { return _holderArea->GetCollectState(index); }

void GameWorld::HighlightLayers(bool highlight) { _sgLayers->SetEnabled(highlight); }

// Layer, order and root sorting change together, and all three must be put back for the holder to
// sort among the board's nodes again.
void GameWorld::HighlightHolder(bool highlight) {
    SortingGroup& group = *_holderArea->GetNode().Get<SortingGroup>();
    group.SetSortingLayer(highlight ? SortingLayer::UI : SortingLayer::Default);
    group.SetSortingOrder(highlight ? kHighlightedHolderOrder : kHolderOrder);
    group.SetSortAtRoot(highlight);
}

void GameWorld::OnFocusChanged(bool focused) { focused ? OnFocusRegained() : OnFocusLost(); }

// A player who leaves in mid-level and never comes back has lost it, so a life is taken now and returned later.
void GameWorld::OnFocusLost() {
    if (IsPlaying()) {
        // Read before PauseGame changes the status. A level the player had paused leaves this
        // false, so it is still paused on return.
        _pausedByFocus = Driver().Status() == GameStatus::Ongoing;
        Driver().PauseGame();
        // Keeps whether a life was really taken, so that only such a life is given back.
        _lifeHeldBack = PlayerDataController::Instance().ChangeLife(false, 1);
    }
    // Saved after the life is taken, so the loss is already stored if the app is ended in the
    // background.
    ActivityController::Instance().SaveData();
    PlayerDataController::Instance().SavePlayerDataInternal();
}

void GameWorld::OnFocusRegained() {
    // The exchange uses up each flag, so one loss of focus resumes the game and returns the life
    // at most once.
    if (std::exchange(_pausedByFocus, false)) Driver().ResumeGame();
    // Time spent away must not count as the player being idle.
    if (IsPlaying()) Driver().ResetPlayerInteractionTimer();
    if (std::exchange(_lifeHeldBack, false)) PlayerDataController::Instance().ChangeLife(true, 1);
}

void GameWorld::SpawnClickEffect(Vec2 position) {
    SpawnEffect(ResourceLoadHelper::LoadTemplate("Game/Effect/ClickEffect"), position);
    // Each click effect also counts as player activity for the idle timer.
    Driver().ResetPlayerInteractionTimer();
}

Ref<Node> GameWorld::SpawnEffect(const Asset<Template>& effect, Vec2 position, Vec2 scale) {
    const Ref<Node> instance = Instantiate(effect, _trParticleRoot);
    // AddEffect ignores a null node, so a failed instantiation is passed on to the caller as null.
    AddEffect(instance, position, scale);
    return instance;
}

void GameWorld::AddEffect(const Ref<Node>& effect, Vec2 position, Vec2 scale) {
    if (!effect) return;
    // Reparenting comes first, so that the world position and rotation set next are the ones that
    // hold under the particle root.
    effect->SetParent(_trParticleRoot);
    effect->SetWorldPosition(position);
    effect->SetWorldRotation(0);
    // A zero scale means that the effect keeps the scale it already has.
    if (scale != Vec2(0)) effect->SetScale(scale);
}

// These calls all go through _ticker, which exists only from OnWake on.
void GameWorld::StartCountScrollingTicker() { _ticker->StartLevel(); }
void GameWorld::ResetScrollingTicker() { _ticker->OnPlayerActed(); }
void GameWorld::CloseScrollingTicker() { _ticker->Close(); }
void GameWorld::ShowScrollingTicker() { _ticker->Show(); }
void GameWorld::SetScrollingTickerState(bool isPause) { _ticker->SetPaused(isPause); }
int GameWorld::ShowScrollingTickerTimes() const { return _ticker->ShowsInLevel(); }

}  // namespace nuvora
