// Where a screw goes: taps, the holder, the boosters, and the losses that follow from them.
#include <algorithm>

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "board/flow/level_praise.h"
#include "board/state/double_stage_area.h"
#include "board/state/game_state.h"
#include "board/state/screw_anim_item.h"
#include "board/state/stage_item.h"
#include "board/world/game_world.h"
#include "board/world/holder_area.h"
#include "board/world/screw_item.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

// Seconds between the first finding that nothing can be clicked and the second check that decides
// the loss.
constexpr float kBlockedLossDelay = 0.7f;
// With 2, CheckToolHoleUsable() says yes at counts 0 and 1 and no from 2 on.
constexpr int kMaxExtraHoles = 2;
constexpr float kDrillSoundDelay = 0.5f;
constexpr float kDrillLifetime = 4;
/// The scale of the parent of the boxes and the holder.
constexpr float kTopAreaScale = 0.64f;

/// How far the holder stands above its place on a screen of the design's shape.
float HolderLift() {
    // The design's width divided by the screen's aspect is the height this screen has in design
    // units. A taller screen leaves a surplus: 100 units give 0.64 * 100 / 200 = 0.32. On a wider
    // screen the difference is negative, and the clamp keeps the lift at 0.
    const Vec2 design = Camera::kDesignSize;
    return kTopAreaScale * std::max(design.x / Camera::Aspect() - design.y, 0.f) / 200;
}

}  // namespace

// A holder slot takes precedence over a box hole when the world reports one. With neither, it
// returns false before anything has changed: no callback, no counted click and no touch of the
// timer.
bool GamePlayController::TryClickScrew(const ScrewPtr& screwModel, Vec2 startPos, const Action& onSuccess) {
    const auto [hole, holderIndex] = _gameWorld->FindTargetHoleForScrew(*screwModel);
    if (holderIndex < 0 && !hole.IsValid()) return false;
    // Runs before the screw is placed, so the callback still meets the board as it was before the
    // move.
    if (onSuccess) onSuccess();
    if (holderIndex >= 0) {
        AddScrewToHolder(holderIndex, screwModel, startPos);
    } else {
        _gameWorld->AddScrewToStage(hole, screwModel, startPos);
    }
    _praise->CountClick();
    StartTimeLimitTimer();
    RestartTimeLimitTimer();
    return true;
}

// The count is read after the world has taken the screw, so that the praise judges the holder
// after the move and not before it.
void GamePlayController::AddScrewToHolder(int index, const ScrewPtr& screwModel, Vec2 startPos) {
    _gameWorld->AddScrewToHolder(index, screwModel, startPos);
    _praise->UpdateHolderClearState(_gameState->HolderScrewsCount());
}

// Considers boxes only and ignores any holder slot the search offers. A hole on a moving box is
// the second choice. On false the screw has been placed nowhere, and the caller must find another
// end for it.
bool GamePlayController::TrySendToStage(const ScrewPtr& screwModel, Vec2 startPos) {
    StageHoleLocation hole = _gameWorld->FindTargetHoleForScrew(*screwModel).location;
    if (!hole.IsValid() && !_gameWorld->TryFindMovingHoleForScrew(*screwModel, hole)) return false;
    _gameWorld->AddScrewToStage(hole, screwModel, startPos);
    return true;
}

void GamePlayController::AutoHolderToStage() {
    // Each slot gets one try, from 0 upwards, so when two held screws fit the same single hole,
    // the one in the lower slot takes it.
    for (int slot = 0; slot < std::ssize(_gameState->HolderScrews()); ++slot) TryHolderScrewToStage(slot);
}

bool GamePlayController::TryHolderScrewToStage(int holdIndex) {
    // Held by value, because the slot is cleared below before the screw is handed to the box.
    const ScrewPtr screw = _gameState->HolderScrews().at(holdIndex);
    if (!screw || !_gameWorld) return false;
    HolderArea& holder = *_gameWorld->Holder();
    const Ref<ScrewAnimItem> shown = holder.GetScrewAnimItem(holdIndex);
    // The model may hold a screw that its picture is not ready to give up. Such a screw stays in
    // its slot, and a later call can try it again.
    if (!shown || shown->ItemState() != ScrewAnimItemState::StillInHolder || !holder.GetCollectState(holdIndex))
        return false;
    const StageHoleLocation hole = _gameState->FindHoleInAllStagesForScrewWithAnim(*screw);
    if (!hole.IsValid()) return false;

    // The slot is emptied in the state and on screen before the box receives the screw, so it
    // never counts in both places. The start position comes from the hole, which remains when the
    // screw's picture is cleared. The event goes last, when all of this is done.
    _gameState->ClearHolderScrew(holdIndex);
    holder.ClearOneScrew(holdIndex);
    _gameWorld->AddScrewToStage(hole, screw, holder.GetHoleTransform(holdIndex)->WorldPosition());
    _praise->TryPlayHolderClearAnimation(_gameState->HolderScrewsCount());
    EventUtil::Trigger(Events::OnHolderScrewCheck);
    return true;
}

void GamePlayController::OnHolderFullAniComplete() {
    if (_gameState->CheckGameOver()) {
        GameFailed(FailType::NoSpace);
    } else {
        SetForbidOperation(false);
    }
}

void GamePlayController::CheckAllCannotClick() {
    if (!_gameWorld || !IsPlaying() || _gameWorld->CheckAllCannotClick().failType == FailType::None) return;
    // Input is locked for the length of the delay, so that no click changes the board between the
    // two checks. FailIfStillBlocked() unlocks it if the board turns out to be playable.
    if (!_isForbidOperation) SetForbidOperation(true);
    Timer::DelayAction(Attempt(), kBlockedLossDelay, [this] { FailIfStillBlocked(); });
}

// The jam that the last screw let go of may have uncovered a free screw in the meantime.
void GamePlayController::FailIfStillBlocked() {
    // The result is asked for afresh, so the reason and the screw passed to GameFailed() describe
    // the board as it is after the delay.
    const auto [failType, screw] = _gameWorld->CheckAllCannotClick();
    if (failType != FailType::None) {
        GameFailed(failType, screw);
    } else {
        SetForbidOperation(false);
    }
}

// The token is counted in the data at once, before its flight. Without a view or an icon only the
// flight is skipped, and the token still counts.
void GamePlayController::OnCollectLeaderboardToken(Vec2 startPos) {
    GameDataController::Instance().AddLeaderboardToken();
    StartTimeLimitTimer();
    RestartTimeLimitTimer();
    ScrewAudioPlayer::PlayRankCollectSun01Sound();
    const Ref<GameView> view = UIManager::Instance().GetGameView();
    if (const Ref<Node> icon = view ? view->LeaderboardTokenIconTrans() : nullptr)
        FlyAnimationManager::PlayLeaderboardTokenFlyAnimation(startPos, icon->WorldPosition());
}

// The increment comes first, so the third box to be filled is reported as 3.
void GamePlayController::OnStageFilled() { _praise->OnStageFilled(++_counters.clearedBoxes, GetProgress()); }

// OnHoleAdded carries whether another hole may be added, and with the count back at 0 that is
// true. The count must be reset before listeners hear of it.
void GamePlayController::InitToolStates() {
    SetHammerMode(false);
    _extraHoleCount = 0;
    EventUtil::Trigger(Events::OnHoleAdded, true);
    EventUtil::Trigger(Events::OnBoxAdded, true);
}

void GamePlayController::CountBoosterUse() {
    ++_counters.props;
    Increment(BehaviorTrackerUtil::Instance().data.toolTimesLevel);
}

bool GamePlayController::CheckToolHoleUsable() const { return _extraHoleCount < kMaxExtraHoles; }

// The count goes up before the hole is added, because AddOneHoleToHolder() tells listeners whether
// another is allowed. On the second use the count is 2, 2 < 2 fails and they hear false; counted
// afterwards, they would hear true.
void GamePlayController::UseToolHole() {
    if (!_gameWorld || !CheckToolHoleUsable()) return;
    ++_extraHoleCount;
    PlayDrill(AddOneHoleToHolder(true));
    CountBoosterUse();
}

bool GamePlayController::AddOneHoleToHolder(bool needAnim) {
    // The game data picks the end, and the world and the state must both get the same answer, or
    // their slots would no longer match.
    const bool toHead = GameDataController::Instance().AddHole();
    _gameWorld->AddNewHole(toHead, needAnim);
    _gameState->AddExtraHolderHole(toHead);
    EventUtil::Trigger(Events::OnHoleAdded, CheckToolHoleUsable());
    return toHead;
}

void GamePlayController::PlayDrill(bool atHead) {
    const Ref<Node> drill =
        SpawnEffect(ResourceLoadHelper::LoadTemplate("Game/Effect/DrillAni"), {0, HolderLift()}, Vec2(1));
    if (!drill) return;
    drill->Get<Animator>()->Play(atHead ? "L" : "R");
    Timer::DelayAction(drill, kDrillSoundDelay, ScrewAudioPlayer::PlayHoleDrillSound);
    Timer::DelayAction(drill, kDrillLifetime, [drill] { Destroy(drill); });
}

void GamePlayController::SetHammerMode(bool on) {
    _hammerMode = on;
    OnHammerModeChanged.Raise(on);
}

// Switching the mode on costs nothing; the hammer is spent here, at the hit.
void GamePlayController::HammerClicked() {
    SetHammerMode(false);
    CountBoosterUse();
    PlayerDataController::Instance().ChangeToolNum(EnumRewardItem::Hammer, false, 1, true);
    BehaviorTrackerUtil::Instance().UseProps(GetProgress(), GetUseTime(), "hammer");
}

// An unknown jam gives an empty list, and ids without an item are left out. The list is a copy, so
// it can be walked while the screws on it are being removed from the board.
std::vector<Ref<ScrewItem>> GamePlayController::GetScrewItemsOnJam(int jamId) const {
    if (!_gameWorld) return {};
    std::vector<Ref<ScrewItem>> items;
    for (int id : _gameWorld->DicJamScrew().ValueOr(jamId))
        if (const Ref<ScrewItem> item = _gameWorld->DicScrewItem().ValueOr(id)) items.push_back(item);
    return items;
}

// Screws already clicked are on their way and are passed over. The input lock is lifted at the end
// even if nothing was moved.
void GamePlayController::MoveJamScrewsToStageOrClearedScrewsPool(const std::vector<Ref<ScrewItem>>& screwItems) {
    for (const Ref<ScrewItem>& item : screwItems)
        if (item && !item->IsClicked()) MoveHammeredScrew(*item);
    SetForbidOperation(false);
}

void GamePlayController::MoveHammeredScrew(ScrewItem& item) {
    const ScrewPtr screw = item.Model();
    // A token belongs in no box, so it is collected directly and the search for a hole is skipped.
    if (screw->IsLeaderboardToken()) {
        item.DoCollect();
        _gameWorld->TryCollectScrew(screw, &item);
        return;
    }
    _gameWorld->OnScrewCollect(&item);
    item.DoCollect();
    Destroy(item.GetNode());
    // A screw without a fitting hole goes to the cleared pool and not to the holder, so a hammer
    // blow uses up no holder slots.
    if (!TrySendToStage(screw, item.GetNode().WorldPosition())) _gameState->AddScrewToClearedPoolAndFillStage(screw);
}

// The status is tested first, since the world is used further down without a check. One box
// waiting or moving in makes the sum 1 and rules the magnet out.
bool GamePlayController::CheckMagnetUsable() const {
    if (Status() != GameStatus::Ongoing || _gameState->HolderScrewsCount() == 0 || !_gameState->HasNextStage())
        return false;
    const DoubleStageArea& area = *_gameWorld->StageArea();
    return area.GetStageItemsCount(StageItemState::Waiting) + area.GetStageItemsCount(StageItemState::MovingInToArea) ==
           0;
}

// Nothing is taken from the holder and no use is counted until the animation reports its end. Both
// callbacks are tied to the attempt, so they do not act on a later one.
void GamePlayController::UseMagnet() {
    if (!CheckMagnetUsable()) return;
    FlyAnimationManager::PlayUseMagnetAnimation(
        WhileAlive(Attempt(), [this] { _gameWorld->Holder()->PlayMagnetAnim(); }),
        WhileAlive(Attempt(), [this] { OnMagnetFinished(); }));
}

void GamePlayController::OnMagnetFinished() {
    _gameState->ClearHolderScrews();
    _gameWorld->Holder()->ClearAllScrews();
    _praise->TryPlayHolderClearAnimation(_gameState->HolderScrewsCount());
    CountBoosterUse();
    EventUtil::Trigger(Events::OnHolderScrewCheck);
}

}  // namespace nuvora
