/*
 * Shows the rules' current boxes as a row and takes each view through filling, closing, rising
 * away and being replaced. A screw changes the GameState first and the picture second; once a view
 * is full, a chain of timers and tweens runs from OnStageFull to OnStageGone, each step starting
 * the next. The view's item state gates this: a box closes only while it stands still, and the row
 * closes up only while no box is moving in. _completedStages counts the boxes that have left, and
 * both the close-up and the win depend on it.
 */
#include "board/state/double_stage_area.h"

#include <algorithm>

#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "board/flow/level_praise.h"
#include "board/state/ad_stage_item.h"
#include "board/state/game_state.h"
#include "board/state/stage_anim_area.h"
#include "board/state/stage_item.h"
#include "board/world/game_action_center.h"
#include "board/world/game_world.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/audio/screw_vibrate_controller.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "platform/log.h"

namespace nuvora {
namespace {

using enum StageItemState;

constexpr float kFrame = 1.f / 60;
// Distance between neighbouring places. A row of four stands at x = -6, -2, 2 and 6, a row of
// three at -4, 0 and 4.
constexpr float kStageSpace = 4;

constexpr float kCloseDelay = 7 * kFrame;
constexpr float kLidSoundDelay = 0.25f;
constexpr float kPraiseDelay = 0.3f;
constexpr float kClosedRestTime = 0.57f;
constexpr Vec2 kRise{0, 7};
constexpr float kRiseTime = 0.25f;
constexpr float kWinDelay = 35 * kFrame;

/// Where a new box waits when there is no in-level screen to say, and how much further left it starts.
constexpr float kDefaultEntryX = -9, kRunUp = 2;
constexpr float kSlidePause = 0.15f, kSlideTime = 31 * kFrame;
constexpr float kPopScale = 1.15f, kPopUpTime = 5 * kFrame, kPopDownTime = 10 * kFrame;

// The row closes up only once this many boxes or fewer remain, locked ad boxes included.
constexpr int kCloseUpCount = 3;
constexpr float kCloseUpDelay = 0.23f, kCloseUpTime = 0.2f;

constexpr int kExtraBoxQuest = 2;

GamePlayController& Driver() { return GamePlayController::Instance(); }
GameState& State() { return Driver().CurrentGameState(); }

/// The middle of a place in a centred row of `count`.
Vec2 PlaceInRow(int place, int count) { return {(static_cast<float>(2 * place - count + 1)) * kStageSpace / 2, 0}; }

// The screen gives a world x, but boxes are placed in the area's own space, so it is converted
// here. The y is thrown away.
float EntryX(const Node& area) {
    const Ref<GameView> screen = UIManager::Instance().GetGameView();
    return screen ? area.ToLocal({screen->BoxInitPosX(), 0}).x : kDefaultEntryX;
}

void PlayLidFeedback() {
    ScrewAudioPlayer::PlayScrewFullSound();
    ScrewVibrateController::TryToImpact(ImpactFeedback::Midium);
}

void PlayPraise() {
    Driver().Praise().TryPlayPendingComboAnimation();
    Driver().Praise().TryPlayPendingFireworksCelebration();
}

}  // namespace

NV_REGISTER(DoubleStageArea)

void DoubleStageArea::Init() {
    // A second Init would otherwise append ad boxes behind the old ones, and their indexes would
    // no longer match their places.
    ClearStageItems();
    int place = 0;
    for (const StagePtr& stage : State().CurrentStages()) CreateStageItem(stage, place++)->UpdateItemState(StillInArea);
    // 4 - 2 gives the ad indexes 0 and 1, which stand at places 2 and 3.
    for (int index = 0; index < InitialStageCount - DefaultNormalStageCount; ++index) CreateAdStageItem(index);
}

void DoubleStageArea::ClearStageItems() {
    // Animation areas go too, because a closing box is parented outside the row for a while.
    for (const Ref<Node>& child : GetNode().Children())
        if (child->Get<StageItem>() || child->Get<AdStageItem>() || child->Get<StageAnimArea>()) DestroyNow(child);
    _currentStageItems.clear();
    _adStageItems.clear();
    // Ids left from an earlier level would distort RemainingCount and CheckGameComplete.
    _completedStages.clear();
}

Ref<StageItem> DoubleStageArea::CreateStageItem(const StagePtr& stage, int place) {
    const auto view = Instantiate<StageItem>(_stageTemplate, &GetNode());
    // The view reports back through this callback when it is full. WhileAlive ties it to this
    // area, which the lambda uses.
    view->Init(stage, WhileAlive(this, [this](const Ref<StageItem>& full) { OnStageFull(full); }));
    view->GetNode().SetLocalPosition(PlaceInRow(place, InitialStageCount));
    return _currentStageItems[place] = view;
}

void DoubleStageArea::CreateAdStageItem(int index) {
    const auto adBox = Instantiate<AdStageItem>(_adStageTemplate, &GetNode());
    adBox->Init(index,
                WhileAlive(this, [this](int adIndex, Vec2 position) { UnlockVideoStageItem(adIndex, position); }));
    adBox->GetNode().SetLocalPosition(PlaceInRow(DefaultNormalStageCount + index, InitialStageCount));
    _adStageItems.push_back(adBox);
}

void DoubleStageArea::AddScrew(StageHoleLocation location, const ScrewPtr& screw, Vec2 startPos) {
    // The rules go first: this call may fill the box and queue its successor, which the loop below
    // then finds. The location must name a current box that has a view, since the result of
    // FindStageItem is used unchecked.
    State().CollectScrew(location, screw);
    // A box filled now has its successor chosen, which comes once the full one has closed and left: its body is
    // decoded in the meantime.
    for (const StagePtr& waiting : State().WaitingStages()) {
        // Waiting boxes that are already full are passed over, because CheckNewStage drops them
        // without showing them.
        if (!waiting->AllFilled()) StageItem::PrefetchBody(waiting->ScrewType());
    }
    FindStageItem(location.StageId)->AddScrewToStageHole(location.HoleIndex, screw, startPos);
}

void DoubleStageArea::OnStageFull(const Ref<StageItem>& view) {
    // A box that fills on its way in closes when it gets there.
    if (view->ItemState() != StillInArea) return;
    // Leaving StillInArea also makes a second report for the same box harmless: the test above
    // turns it away.
    view->UpdateItemState(MovingOutFromArea);
    Driver().OnStageFilled();
    // The timer belongs to the view, so clearing the row also cancels the closing.
    Timer::DelayAction(view, kCloseDelay, [this, view] { CloseStage(view); });
}

void DoubleStageArea::CloseStage(const Ref<StageItem>& view) {
    // Both delays count from the start of the closing, so the praise follows the lid sound by 0.05
    // s, however long the animation takes.
    Timer::DelayAction(view, kLidSoundDelay, PlayLidFeedback);
    Timer::DelayAction(view, kPraiseDelay, PlayPraise);
    const auto closing = Instantiate<StageAnimArea>(_stageAnimArea, &GetNode());
    closing->PlayBoxClosingAnimation(view, [this, view, closing] {
        DestroyNodeOf(closing);
        Timer::DelayAction(view, kClosedRestTime, [this, view] { ReplaceStage(view); });
    });
}

void DoubleStageArea::ReplaceStage(const Ref<StageItem>& view) {
    const int stageId = view->Model()->StageId;
    // The model must leave the current list before CheckNewStage moves the next box into it.
    State().RemoveCurrentStage(stageId);
    const int place = GetCurrentStageItemsIndex(stageId);
    if (place < 0) return Log::Error("can not find stage {} when move stage out", stageId);
    // The place is freed before the rise, so the successor can slide in while the old box is still
    // leaving.
    _currentStageItems.erase(place);
    TweenStageOut(view);
    // The new box goes to where the old one really stood, not to PlaceInRow, because CloseUpRow
    // may have shifted the row. The rise changes only y, so x is still right here.
    CheckNewStage(view->GetNode().LocalPosition().x, place);
}

void DoubleStageArea::TweenStageOut(const Ref<StageItem>& view) {
    Driver().World()->CheckNoScrewCondition();
    // A close-up tween may still be moving this box and would fight with the rise.
    Tween::KillAll(&view->GetNode());
    Tween::MoveBy(&view->GetNode(), kRise, kRiseTime).Ease(Ease::InQuad).OnComplete(this, [this, view] {
        OnStageGone(view);
    });
}

void DoubleStageArea::OnStageGone(const Ref<StageItem>& view) {
    view->UpdateItemState(OutOfArea);
    // Must come before the close-up and the win check below, which both count this list.
    _completedStages.push_back(view->Model()->StageId);
    DestroyNodeOf(view);
    const Ref<Object> attempt = Driver().Attempt();
    // These timers hang on the attempt, since the view has just been destroyed and could not carry
    // them. If the attempt ends, they end with it.
    if (attempt) Timer::DelayAction(attempt, kCloseUpDelay, [this] { CloseUpRow(); });
    GameActionCenter::Instance().StageMoveOut();
    if (attempt && CheckGameComplete()) Timer::DelayAction(attempt, kWinDelay, [] { Driver().CompleteGame(); });
}

void DoubleStageArea::CheckNewStage(float targetX, int place) {
    // Takes waiting boxes in order until one still has an empty hole. With a full A and an open B
    // waiting, A is only counted and B slides in; if the queue runs out, the place stays empty.
    // Skipped boxes need no win check here, because OnStageGone for the leaving box runs after the
    // rise and counts them.
    while (const StagePtr stage = State().MoveWaitingStageToCurrent()) {
        if (!stage->AllFilled()) return TweenStageToCurrent(CreateStageItem(stage, place), targetX);
        StageOutWithoutAnim(stage->StageId);
    }
}

// A box that was filled from the pool while it waited counts, but never shows.
void DoubleStageArea::StageOutWithoutAnim(int stageId) {
    State().RemoveCurrentStage(stageId);
    _completedStages.push_back(stageId);
}

void DoubleStageArea::TweenStageToCurrent(const Ref<StageItem>& view, float targetX) {
    view->UpdateItemState(MovingInToArea);
    // One layer down, so that it passes behind boxes at the base layer; OnStageArrived puts it
    // back.
    view->SetSortingOrder(StageItem::BaseLayer - 1);
    // Without an in-level screen this is -9 - 2 = -11.
    view->GetNode().SetLocalPosition({EntryX(GetNode()) - kRunUp, 0});
    view->InitClearedHoles();
    Tween::Sequence(view)
        .AppendInterval(kSlidePause)
        .Append(Tween::LocalMoveX(&view->GetNode(), targetX, kSlideTime))
        .Ease(Ease::InOutQuad)
        .OnComplete(this, [this, view] { OnStageArrived(view); });
}

void DoubleStageArea::UnlockVideoStageItem(int adIndex, Vec2 localPos) {
    const int place = DefaultNormalStageCount + adIndex;
    // An occupied place must be ruled out first, because AddSpecialStage changes the model at once
    // and its box would have no place to show in. On -1 the ad box stays as it is.
    const int stageId = _currentStageItems.contains(place) ? -1 : State().AddSpecialStage();
    if (stageId < 0) return;
    // The entry becomes null instead of being erased, so the other ad boxes keep their indexes.
    DestroyNodeOf(std::exchange(_adStageItems.at(adIndex), {}));
    const Ref<StageItem> view = CreateStageItem(State().GetCurrentStage(stageId), place);
    // Overrides the position set by CreateStageItem, which assumes a row of four; the ad box may
    // have moved when the row closed up.
    view->GetNode().SetLocalPosition(localPos);
    TweenVideoStageCurrent(view);
    EventUtil::Trigger(Events::OnDailyQuestGetGoal, kExtraBoxQuest, 1);
}

void DoubleStageArea::TweenVideoStageCurrent(const Ref<StageItem>& view) {
    view->UpdateItemState(MovingInToArea);
    view->InitClearedHoles();
    view->PlayNewAppearAnim();
    ScrewAudioPlayer::PlayBoxUnlockSound();
    Tween::Sequence(view)
        .Append(Tween::ScaleTo(&view->GetNode(), kPopScale, kPopUpTime).Ease(Ease::InOutSine))
        .Append(Tween::ScaleTo(&view->GetNode(), 1, kPopDownTime).Ease(Ease::InOutSine))
        .OnComplete(this, [this, view] { OnStageArrived(view); });
}

void DoubleStageArea::OnStageArrived(const Ref<StageItem>& view) {
    view->SetSortingOrder(StageItem::BaseLayer);
    // Has to precede the next two calls: OnStageFull ignores a box that is not standing still, and
    // CloseUpRow refuses while one is moving in.
    view->UpdateItemState(StillInArea);
    if (view->CollectCompleted()) OnStageFull(view);
    // Until the first box has left, the row keeps its starting layout.
    if (!_completedStages.empty()) CloseUpRow();
    Driver().AutoHolderToStage();
    // The magnet's button may have gone grey while this box moved in.
    EventUtil::Trigger(Events::OnHolderScrewCheck);
    OnStageMoveToCurrentComplete.Raise(view);
}

int DoubleStageArea::RemainingCount() const {
    return State().AllStagesCount() + static_cast<int>(GetValidVideoStageItems().size()) -
           static_cast<int>(_completedStages.size());
}

// Waits for a box that is still moving in, whose arrival asks again. The moves are in world space, since a closing box
// has another parent for a while.
void DoubleStageArea::CloseUpRow() {
    // With 10 boxes in the level, 8 gone and 1 ad box locked, 3 remain and the targets are x = -4,
    // 0 and 4.
    const int remaining = RemainingCount();
    if (remaining > kCloseUpCount || GetStageItemsCount(MovingInToArea) > 0) return;
    int index = 0;
    const auto moveUp = [&](Node& node) {
        const Vec2 target = GetNode().ToWorld(PlaceInRow(index++, remaining));
        Tween::MoveTo(&node, target, kCloseUpTime).Ease(Ease::InOutSine);
    };
    // The map runs in order of place, so the boxes keep their order from left to right, and the
    // locked ad boxes follow them.
    for (const auto& [place, view] : _currentStageItems) moveUp(view->GetNode());
    for (const Ref<AdStageItem>& adBox : GetValidVideoStageItems()) moveUp(adBox->GetNode());
}

Ref<StageItem> DoubleStageArea::FindStageItem(int stageId) const {
    // Gives null for a box that is still waiting or has already begun to rise.
    const int place = GetCurrentStageItemsIndex(stageId);
    return place < 0 ? nullptr : _currentStageItems.at(place);
}

Ref<StageItem> DoubleStageArea::GetStageItemByIndex(int index) const {
    if (_currentStageItems.contains(index)) return _currentStageItems.at(index);
    Log::Error("stage index not exist!");
    return nullptr;
}

int DoubleStageArea::GetCurrentStageItemsIndex(int stageId) const {
    for (const auto& [place, view] : _currentStageItems)
        if (view->Model()->StageId == stageId) return place;
    return -1;
}

int DoubleStageArea::GetStageItemsCount(StageItemState state) const {
    return static_cast<int>(std::ranges::count_if(
        _currentStageItems, [&](const auto& entry) { return entry.second->ItemState() == state; }));
}

std::vector<Ref<AdStageItem>> DoubleStageArea::GetValidVideoStageItems() const {
    std::vector<Ref<AdStageItem>> locked = _adStageItems;
    std::erase_if(locked, [](const Ref<AdStageItem>& adBox) { return !adBox; });
    return locked;
}

bool DoubleStageArea::CheckGameComplete() const {
    // IsGameSuccess looks only at boxes that exist now and is true while the last ones are still
    // closing. The count adds that they have left: with 10 boxes full and 9 gone, this is still
    // false.
    return State().IsGameSuccess() && std::ssize(_completedStages) == State().AllStagesCount();
}

}  // namespace nuvora
