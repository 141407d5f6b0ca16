/*
 * Leads the player through the first level in steps: collect the screws for one box, explain the
 * box, explain the holder, show the goal. StepNext alone advances `_step`; it is called at the
 * start, by taps on the mask, when the first box is full, and when the game ends during the box
 * step. Each step sets the dimming, highlights and tip it needs and takes back those of the step
 * before.
 */
#include "shell/guides/first_level_guide_view.h"

#include <algorithm>

#include "board/flow/game_play_controller.h"
#include "board/state/stage_item.h"
#include "board/world/game_action_center.h"
#include "board/world/game_world.h"
#include "board/world/holder_area.h"
#include "board/world/screw_item.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/ui/ui_manager.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {
namespace {

constexpr float kDimAlpha = 0.85f;
/// In world units.
constexpr Vec2 kTipFromHolder{0, -2};
constexpr Vec2 kGoalTipPosition{0, 325};

GamePlayController& Driver() { return GamePlayController::Instance(); }

void MarkSeen() { UnlockManager::Instance().OnGuideShowed(GuideId::FirstLevelGuide); }

bool IsUncovered(ScrewItem& screw) {
    // While the guide is due, only a screw that it points at counts as tappable.
    screw.IsOnGuide = true;
    const bool uncovered = screw.CanClick();
    // Lowered again at once; otherwise each screw that was merely examined would stay tappable.
    screw.IsOnGuide = false;
    return uncovered;
}

/// The topmost screws that would fill the box; none if there are too few.
std::vector<Ref<ScrewItem>> ScrewsToFill(const StageItem& box) {
    std::vector<Ref<ScrewItem>> screws = Driver().GetFirstGuideScrewItems();
    std::erase_if(screws, [&box](const Ref<ScrewItem>& screw) {
        return screw->Model()->screw_id != box.Model()->ScrewType() || !IsUncovered(*screw);
    });
    // Highest layer first, and screws on the same layer keep their order.
    std::ranges::stable_sort(screws, std::greater(), [](const Ref<ScrewItem>& screw) { return screw->LayerId(); });
    // All or nothing: if a box takes 3, layers 2, 5, 3, 4 leave 5, 4, 3, while two screws leave an
    // empty list.
    screws.resize(std::ssize(screws) < kScrewsPerStage ? 0 : kScrewsPerStage);
    return screws;
}

}  // namespace

NV_REGISTER(FirstLevelGuideView)

void FirstLevelGuideView::Show() { UIManager::Instance().OpenUI("UI/Guide/FirstLevelGuideView"); }

void FirstLevelGuideView::OnFirstFrame() {
    EventUtil::Subscribe(Events::OnCollectScrewItem, this, &FirstLevelGuideView::PointAtNextScrew);
    EventUtil::Subscribe(Events::OnGameStateChanged, this, &FirstLevelGuideView::OnGameStateChanged);
    EventUtil::Subscribe(Events::OnFirstStageFulled, this, &FirstLevelGuideView::OnFirstStageFulled);
    GameActionCenter::Instance().OnStageMoveOut.Add(this, &FirstLevelGuideView::OnStageMoveOut);
    _btnMask->Clicked.Add(this, &FirstLevelGuideView::StepNext);
    StepNext();
}

// Copies the screw's position and opacity each frame, so the pointer moves and fades along with
// it.
void FirstLevelGuideView::OnLateUpdate() {
    if (!_pointedScrew) return;
    _target->SetWorldPosition(_pointedScrew->GetNode().WorldPosition());
    _target->Get<CanvasGroup>()->SetAlpha(_pointedScrew->Opacity());
}

void FirstLevelGuideView::StepNext() {
    _step = static_cast<Step>(static_cast<int>(_step) + 1);
    _btnMask->GetNode().SetActive(_step == Step::ExplainBox || _step == Step::ExplainHolder);
    // The mask takes taps at once only for the box. In the holder step it is shown but inert until
    // OnStageMoveOut enables it.
    _btnMask->SetInteractable(_step == Step::ExplainBox);
    switch (_step) {
        case Step::CollectScrews:
            return CollectScrews();
        case Step::ExplainBox:
            return ExplainBox();
        case Step::ExplainHolder:
            return ExplainHolder();
        case Step::ShowGoal:
            return ShowGoal();
        default:
            return Close();
    }
}

void FirstLevelGuideView::CollectScrews() {
    _highlightStageItem = Driver().GetFirstGuideStageItem();
    if (_highlightStageItem) _screws = ScrewsToFill(*_highlightStageItem);
    // With no box or too few screws the guide can't be played, so it is recorded as showed and
    // closed before anything is dimmed or highlighted.
    if (_screws.empty()) {
        MarkSeen();
        return Close();
    }
    Dim(true);
    Driver().HighlightLayers(true);
    _highlightStageItem->Highlight(true);
    _tmpTip->SetText(Localize("Tap to collect screws."));
    PointAtNextScrew();
}

void FirstLevelGuideView::ExplainBox() {
    PlaceTipBelowHolder();
    _tmpTip->SetText(Localize("3 matching screws can fill up\\n the box with the same color."));
}

/// The tip stays hidden until the full box has left.
void FirstLevelGuideView::ExplainHolder() {
    // Recorded from this step on; a player who leaves during the earlier steps has not yet used up
    // the guide.
    MarkSeen();
    Dim(false);
    _tsfDes->SetActive(false);
    PlaceTipBelowHolder();
    _tmpTip->SetText(Localize("Unmatched screws will be temporarily stored here."));
    _highlightStageItem->Highlight(false);
    Driver().HighlightLayers(false);
    Driver().HighlightHolder(true);
}

void FirstLevelGuideView::ShowGoal() {
    Dim(false);
    _tsfDes->SetPosition(kGoalTipPosition);
    _tmpTip->SetText(Localize("Collect all the screws to pass the level!"));
    Driver().HighlightHolder(false);
}

// Runs once at the start and again for each screw collected. With three screws, the first three
// calls point at one each and the fourth hides the pointer. Raising IsOnGuide is what makes the
// screw tappable.
void FirstLevelGuideView::PointAtNextScrew() {
    _target->SetActive(!_screws.empty());
    if (_screws.empty()) return;
    _pointedScrew = _screws.front();
    _pointedScrew->IsOnGuide = true;
    _screws.erase(_screws.begin());
}

void FirstLevelGuideView::PlaceTipBelowHolder() {
    _tsfDes->SetWorldPosition(Driver().World()->Holder()->GetNode().WorldPosition() + kTipFromHolder);
}

void FirstLevelGuideView::Dim(bool dim) {
    _imgBg->SetAlpha(dim ? kDimAlpha : 0);
    // The image is also disabled when not dimming, not just made transparent.
    _imgBg->SetEnabled(dim);
}

void FirstLevelGuideView::Close() { UIManager::Instance().CloseUIWithoutLayer(&GetNode()); }

void FirstLevelGuideView::OnFirstStageFulled() {
    // The step check keeps a late or repeated event from skipping an explanation.
    if (_step == Step::CollectScrews) StepNext();
}

// Once the box is gone, the holder's tip appears and the mask starts to take the tap that leads to
// the goal.
void FirstLevelGuideView::OnStageMoveOut() {
    if (_step != Step::ExplainHolder) return;
    Dim(true);
    _btnMask->SetInteractable(true);
    _tsfDes->SetActive(true);
}

void FirstLevelGuideView::OnGameStateChanged(GameStatus status) {
    // Left or restarted: the board that it explains is gone.
    if (status == GameStatus::None || status == GameStatus::Loading) return Close();
    const bool isOver = status == GameStatus::Failed || status == GameStatus::Completed;
    // A game that ends during the box explanation moves on without a tap, which also lifts the
    // dimming and records the guide.
    if (isOver && _step == Step::ExplainBox) StepNext();
}

}  // namespace nuvora
