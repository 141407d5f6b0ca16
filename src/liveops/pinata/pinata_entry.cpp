/*
 * Draws the current task as a row of dots with an egg at its end, and opens the tip that lists the
 * tasks. Changes of state, enabling and arriving wins all lead to UpdateProgress, which redraws
 * everything from the activity. The tip reports back through Shown and Hidden, where tracking, the
 * masks and the borrowed play button are handled. Whatever OnTipShown reads must be set before
 * Show is called, because Show raises Shown before it returns.
 */
#include "liveops/pinata/pinata_entry.h"

#include <algorithm>
#include <utility>

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/line_layout.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/pinata/pinata_entry_egg.h"
#include "liveops/pinata/pinata_entry_item.h"
#include "liveops/pinata/pinata_tip.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/home_view.h"

namespace nuvora {
namespace {

constexpr float EntryWidthForThreeItems = 277;
constexpr float MaxEntryWidth = 360;
constexpr float kEggInset = 18.5f;
/// Seconds between looks for the home page, while the first tip waits for it.
constexpr float kFirstTipRetry = 0.5f;

/// The more dots, the narrower the margins.
constexpr struct Margins {
    // FitItems takes the first row that holds the count, so the rows must rise: 4 dots use the row
    // of 5.
    int maxCount;
    float left;
    float right;
} kMargins[] = {{3, 40, 60}, {5, 25, 55}, {7, 15, 50}};

}  // namespace

NV_REGISTER(PinataEntry)

void PinataEntry::OnWake() {
    _PinataFirstTipMask->SetActive(false);
    _PinataTipMask->SetActive(false);
    _entryEgg->OnEggBtnClick = WhileAlive(this, [this] { OnButtonClicked(); });
    _pinataTip->Shown.Add(this, &PinataEntry::OnTipShown);
    _pinataTip->Hidden.Add(this, &PinataEntry::OnTipHidden);
}

void PinataEntry::OnInit() {
    _pinataActivity = std::dynamic_pointer_cast<PinataActivity>(_activity);
    UpdateProgress();
    Timer::DelayFrameAction(this, 1, [this] { TryAutoShowFirstTip(); });
}

void PinataEntry::OnEnable() {
    UpdateProgress();
    _entryEgg->SetEggActive(true);
}

void PinataEntry::OnDisable() {
    // An immediate hide raises Hidden within this call, so OnTipHidden runs while the entry is
    // going off and puts the play button back a frame later.
    _pinataTip->Hide(/*immediately=*/true);
    _entryEgg->SetEggActive(false);
}

void PinataEntry::OnStatesChanged(bool isFirst) {
    ActivityEntryWithPreview::OnStatesChanged(isFirst);
    UpdateProgress();
}

void PinataEntry::SetLockObjs(bool isLocked) {
    ActivityEntryWithPreview::SetLockObjs(isLocked);
    _entryEgg->SetInteractable(!isLocked);
}

void PinataEntry::DoFlyItemAni(int /*addCount*/, float /*delay*/, Action onFinished) {
    // Nothing flies here: the dots fill in place, and both callbacks run at once so that whoever
    // waits for the flight can go on.
    UpdateProgress();
    if (onFinished) onFinished();
    OnFlyItemFinished();
}

void PinataEntry::UpdateProgress() {
    // OnEnable may come before OnInit has set the activity.
    if (!_pinataActivity) return;
    // The order matters: FitItems measures the first dot, which RefreshItems creates, and the egg
    // is placed from the right edge that FitItems sets.
    RefreshItems(_pinataActivity->CurrentGoal(), _pinataActivity->WinStreakProgress());
    FitItems(_pinataActivity->CurrentGoal());
    _entryEgg->SetEgg(_pinataActivity->CurrentTaskIndex());
    Node& egg = _entryEgg->GetNode();
    egg.SetPosition({GetNode().LocalRect().max.x - kEggInset, egg.Position().y});
    SceneObjectExtension::SetActiveSafe(_redTip, _pinataActivity->IsCurrentTaskCompleted());
}

void PinataEntry::RefreshItems(int goal, int progress) {
    // Dots are only ever added. After a task of 7, a task of 2 keeps all seven and hides five.
    while (std::ssize(_entryItemList) < goal) {
        _entryItemList.push_back(Instantiate<PinataEntryItem>(_entryItemClone, &_entryHorizontalLayout->GetNode()));
    }
    // Only dots above the progress last drawn animate: going from 2 to 4 fills dots 3 and 4. The
    // first drawing compares the progress with itself, so wins made earlier appear already filled.
    const int drawn = std::exchange(_lastRefreshedProgress, progress).value_or(progress);
    for (int number = 1; number <= std::ssize(_entryItemList); ++number) {
        PinataEntryItem& item = *_entryItemList[number - 1];
        item.GetNode().SetActive(number <= goal);
        if (number <= goal) item.Init(progress, number, goal, number > drawn);
    }
}

void PinataEntry::FitItems(int count) {
    Insets padding = _entryHorizontalLayout->Padding();
    const auto margins = std::ranges::find_if(kMargins, [count](const Margins& row) { return count <= row.maxCount; });
    // Above seven dots no row matches and the layout keeps the margins it has.
    if (margins != std::end(kMargins)) padding = {margins->left, padding.top, margins->right, padding.bottom};
    _entryHorizontalLayout->SetPadding(padding);

    const Vec2 itemSize = _entryItemList.front()->BaseLayoutSize();
    const float gaps = padding.left + padding.right + static_cast<float>(count - 1) * _entryHorizontalLayout->Spacing();
    const float natural = static_cast<float>(count) * itemSize.x;
    // The dots share what the margins and spacing leave. With dots 50 wide and no spacing, seven
    // need 350 + 65 = 415, so the width stops at 360 and the dots shrink by 295 / 350, about 0.84.
    // Three dots get the fixed width and may grow instead.
    const float width = count == 3 ? EntryWidthForThreeItems : std::min(natural + gaps, MaxEntryWidth);
    // Scaled from the template's size, not the present one, so repeated fits don't add up.
    for (const Ref<PinataEntryItem>& item : _entryItemList) item->SetLayoutSize(itemSize * ((width - gaps) / natural));
    GetNode().SetSize({width, GetNode().Size().y});
}

void PinataEntry::OnButtonClicked() {
    ActivityEntryWithPreview::OnButtonClicked();
    _nextTipTrackingFrom = PinataActivity::TrackingFromHome;
    _pinataTip->ToggleByEntryClick(_entryEgg->ClickRect());
}

bool PinataEntry::TryAutoShowTipForStageIncreased(int stage, std::string_view from) {
    if (!Running() || !_pinataActivity || _pinataTip->IsShowing()) return false;
    _nextTipTrackingFrom = PinataActivity::NormalizeTrackingFrom(from);
    _pinataTip->Show(_entryEgg->ClickRect(), stage);
    return true;
}

void PinataEntry::TryAutoShowFirstTip() {
    // Checked again on each retry, since the tip may have been shown or the entry switched off in
    // the meantime.
    if (!Running() || !_pinataActivity->CanAutoShowEntryTip() || _pinataTip->IsShowing()) return;
    // Its mask would cover the shop page as well; the tip waits for the player to come home.
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    if (home && !home->IsInHome()) {
        Timer::DelayAction(this, kFirstTipRetry, [this] { TryAutoShowFirstTip(); });
        return;
    }
    LiftPlayButton();
    _pendingAutoShowMark = true;
    _nextTipTrackingFrom = PinataActivity::TrackingFromLaunch;
    _pinataTip->Show(_entryEgg->ClickRect());
}

void PinataEntry::OnTipShown() {
    // The mark is saved only once the tip is really up, and the exchange keeps later tips from
    // saving it again.
    if (std::exchange(_pendingAutoShowMark, false)) PinataActivity::MarkEntryTipAutoShown();
    BehaviorTrackerUtil::Instance().ShowActivityPage(_nextTipTrackingFrom, PinataActivity::TrackingPageTypeHome,
                                                     *_pinataActivity, _pinataActivity->TrackingCurrentProgress());
    _PinataTipMask->SetActive(true);
}

void PinataEntry::OnTipHidden() {
    _PinataTipMask->SetActive(false);
    // After a tip that lifted no button this does nothing.
    if (Running()) return RestorePlayButton();
    // The tree can't be rearranged while it is being switched off.
    Timer::PersistenceDelayFrameAction(this, 1, [this] { RestorePlayButton(); });
}

void PinataEntry::LiftPlayButton() {
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    // A second lift would record the mask as the button's parent, and the way back would be lost.
    if (!home || _playButtonHome) return;
    const Ref<Node> button = home->PlayButton();
    // Taken before SetParent, which changes the parent and the sibling index.
    _playButtonHome = {button, button->Parent(), button->SiblingIndex(), button->Position(), button->Scale()};
    _PinataFirstTipMask->SetActive(true);
    button->SetParent(_PinataFirstTipMask);
}

void PinataEntry::RestorePlayButton() {
    const std::optional<PlayButtonHome> home = std::exchange(_playButtonHome, std::nullopt);
    if (!home) return;
    home->button->SetParent(home->parent, Keep::Local);
    // The index counts among the parent's children, so the parent comes first. Position and scale
    // follow, to undo any change made while the button was lifted.
    home->button->SetSiblingIndex(home->siblingIndex);
    home->button->SetPosition(home->position);
    home->button->SetScale(home->scale);
    // Switched off only after the button has left it, or the button would vanish with it.
    _PinataFirstTipMask->SetActive(false);
}

}  // namespace nuvora
