/*
 * Builds the tower popup and plays the move from the last shown floor to the present streak.
 * InitView builds the rows, then runs either the introduction or PlayProgressAnim, which compares
 * the saved floor with the streak and flies, falls or stays. ScrollAction moves the scroll and the
 * bar together, and OnBarMoved refreshes each row as the bar passes it. Every one of these ways
 * ends in TryClaimAllRewards, which pays the completed stages and frees the close button.
 */
#include "liveops/winstreak/win_streak_view.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "base/ordered_map.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/time_utils.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/set_safe_area_tool.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/activity_clock_item.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/winstreak/tower_climber.h"
#include "liveops/winstreak/tower_item.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {
namespace {

constexpr float kDesignHeight = 1920;
constexpr float ProgressSizeY = 352;
constexpr float Progress1SizeY = 235;
/// A little under the true pitch, so that a floor lights up just before the bar comes to rest on it.
constexpr float kLightingPitch = 347;
constexpr float FlyDuration = 2;
constexpr float kIntroductionHold = 2;
constexpr float kIntroductionScrollTime = 2;

// The time of a free fall from rest, sqrt(2h / g), over the height that the bar has at that many
// floors. Zero floors give a height of 0 and so no time.
float FallTime(int floors) { return std::sqrt(2 * WinStreakView::GetSizeYByLevel(floors) / TowerClimber::Gravity); }

Tween ScrollTo(const Ref<ScrollView>& scroll, float ratio, float duration) {
    return Tween::Value(scroll, scroll->VerticalPosition(), ratio, duration,
                        [scroll](float position) { scroll->SetVerticalPosition(position); });
}

}  // namespace

NV_REGISTER(WinStreakView)

void WinStreakView::Show(std::string from, Action closeAction) {
    const auto view = UIManager::Instance().OpenUI<WinStreakView>("UI/WinStreak/WinStreakView");
    if (!view) return;
    view->_from = std::move(from);
    view->_closeAction = std::move(closeAction);
}

// The first floor is 235 high and each further one adds 352, so floor 3 stands at 2 * 352 + 235 =
// 939. Floor 0 would come to -117 and is held at 0, an empty bar.
float WinStreakView::GetSizeYByLevel(int level) {
    return std::max(0.f, static_cast<float>(level - 1) * ProgressSizeY + Progress1SizeY);
}

void WinStreakView::AddButtonListener() { _btnClose->Clicked.Add(this, &WinStreakView::OnCloseClicked); }

void WinStreakView::InitView() {
    _activity = ActivityController::Instance().TryGetOpenedActivity<WinStreakActivity>();
    if (!_activity) return Close(_closeAction);
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, "home", *_activity);
    BuildTower();
    ShowTime(_activity->RemainingSeconds());
    _activity->CountDown()->OnSecond.Add(this, &WinStreakView::ShowTime);

    if (!UnlockManager::Instance().HasGuideShowed(GuideId::FirstShowWinStreak)) return PlayIntroduction();
    // Locked while a reward waits, so that the popup is not closed before TryClaimAllRewards has
    // paid it and unlocked the button.
    _btnClose->SetInteractable(!_activity->CanClaimReward());
    PlayProgressAnim();
}

void WinStreakView::BuildTower() {
    const float height = GetNode().Size().y;
    _flyDiff = height - kDesignHeight;
    _rectTopBg->SetSize(_rectTopBg->Size() + Vec2(0, SetSafeAreaTool::GetTopSafeAreaHeight(height)));

    // Stages of 3, 5 and 7 wins make 15 floors. The sum is added to the member, which has to be 0
    // on entry.
    for (const SingleRewardConfig& stage : _activity->Stages()) _iMaxLevel += stage.goal;
    _cellObjs.resize(std::max(_iMaxLevel, 0));
    const Asset<Template> floor = ResourceLoadHelper::LoadTemplate("UI/WinStreak/TowerItem");
    const Asset<Template> row = ResourceLoadHelper::LoadTemplate("UI/WinStreak/RewardItem");
    // Rows are created from the top floor down, but stored by floor, with floor 1 at index 0.
    for (int level = _iMaxLevel; level >= 1; --level) {
        Instantiate(floor, _rectTowerItemRoot);
        _cellObjs[level - 1] = Instantiate<TowerItem>(row, _rectRewardItemRoot);
        RefreshRow(level);
        _cellObjs[level - 1]->OpenRewardsBubble();
    }
    // The new rows are laid out now, before PlayProgressAnim sets a scroll position over them.
    Layout::Rebuild(*_content);

    if (LastLevel() <= 0) return _personObjRect->Stand();
    _personObjRect->Hover(FlyingHeight(static_cast<float>(LastLevel()) / static_cast<float>(std::max(_iMaxLevel, 1))));
}

void WinStreakView::ShowTime(int seconds) { _clock->SetTime(TimeUtils::GetEventCountdownFormat(seconds)); }

/// A newcomer is shown the prize at the top, and then the way down.
void WinStreakView::PlayIntroduction() {
    _btnClose->SetInteractable(false);
    _isHeldAtTop = true;
    Timer::DelayAction(this, kIntroductionHold, [this] {
        _isHeldAtTop = false;
        ScrollTo(_scrollRect, 0, kIntroductionScrollTime).Ease(Ease::InOutSine).OnComplete(this, [this] {
            PlayProgressAnim();
        });
        if (!_cellObjs.empty()) _cellObjs.front()->SetFinishState(false);
        UnlockManager::Instance().OnGuideShowed(GuideId::FirstShowWinStreak);
        _btnClose->SetInteractable(true);
    });
}

// Pins the scroll to the top and empties the bar on each late update until the introduction's hold
// ends.
void WinStreakView::OnLateUpdate() {
    if (!_isHeldAtTop) return;
    _scrollRect->SetVerticalPosition(1);
    SetBarHeight(0);
}

// Scroll and bar first go to the last shown floor, since the tweens in ScrollAction start from
// wherever these two stand. On the way up the scroll waits for the climber's callback; on the way
// down both start together.
void WinStreakView::PlayProgressAnim() {
    const int last = LastLevel();
    const int streak = _activity->Progress();
    _scrollRect->SetVerticalPosition(RatioOf(last));
    SetBarHeight(GetSizeYByLevel(last));
    if (streak < last) return Fall(last - streak);
    if (streak > last) {
        return _personObjRect->FlyUp(last <= 0, FlyingHeight(RatioOf(streak)),
                                     WhileAlive(this, [this] { ScrollAction(FlyDuration, Ease::InOutSine); }));
    }
    _personObjRect->StickToTower();
    // An earlier opening may have ended between its climb and its claim.
    TryClaimAllRewards();
}

void WinStreakView::Fall(int floors) {
    const int streak = _activity->Progress();
    ScrollAction(FallTime(floors), streak > 0 ? Ease::InOutQuart : Ease::InQuart);
    if (streak > 0) {
        _personObjRect->FallTo(FlyingHeight(RatioOf(streak)), FallTime(floors));
    } else {
        // The climber lands one floor's time before the bar: from floor 3 the bar falls for a
        // height of 939, the climber for 587.
        _personObjRect->FallToGround(FallTime(floors - 1));
    }
}

void WinStreakView::ScrollAction(float duration, Ease ease) {
    const int streak = _activity->Progress();
    const bool isRising = LastLevel() < streak;
    // One above the last floor when falling, because OnBarMoved refreshes the level it steps to: a
    // fall from 3 starts at 4, so the first step refreshes row 3.
    _barLevel = isRising ? LastLevel() : LastLevel() + 1;
    ScrollTo(_scrollRect, RatioOf(streak), duration).Ease(ease);
    Tween::Value(this, _rectProgressValue->Size().y, GetSizeYByLevel(streak), duration,
                 [this, isRising](float height) { OnBarMoved(height, isRising); })
        .Ease(ease)
        .OnComplete(this, [this] { TryClaimAllRewards(); });
    // Saved as the move starts, so a popup closed halfway opens at the streak next time. LastLevel
    // changes here, which is why the direction and _barLevel are worked out above.
    _activity->winStreakData.SetLastPlayAnimationLevel(streak);
}

void WinStreakView::OnBarMoved(float height, bool isRising) {
    SetBarHeight(height);
    // Rising, floor 3 is refreshed from a height of 235 + 2 * 347 = 929, ten short of its own 939.
    // Falling rounds up instead, so a row is refreshed only once the bar has dropped below it.
    const float index = (height - Progress1SizeY) / kLightingPitch;
    const int level = (isRising ? FloorToInt(index) : CeilToInt(index)) + 1;
    // A slow frame may pass several floors.
    while (_barLevel != level) RefreshRow(_barLevel += level > _barLevel ? 1 : -1);
}

// Claims each finished stage that is still unpaid and adds the rewards up by kind, so stages
// paying 50 and 30 of one kind appear as a single 80.
void WinStreakView::TryClaimAllRewards() {
    OrderedMap<int, int> totals;
    for (int stage = 0; stage < _activity->GetCurStage().stage; ++stage) {
        if (!_activity->CanClaimStageReward(stage)) continue;
        for (const auto& [kind, count] : _activity->ClaimStageReward(stage, WinStreakActivity::kClaimSource)) {
            totals[kind] = SumToInt(totals[kind], count);
        }
    }
    // After the claims, so that the rows are set from the activity as it stands once paid.
    for (int level = 1; level <= _activity->Progress(); ++level) RefreshRow(level);
    _btnClose->SetInteractable(true);
    TowerItem::ShowPaid({totals.begin(), totals.end()});
}

void WinStreakView::OnCloseClicked() {
    BehaviorTrackerUtil::Instance().ClickActivityPage("close_page", _from, "home", *_activity);
    ClickPage("close_page", "close", _activity->ActivityName());
    Close(_closeAction);
    // A period that is over is done once its last reached stage is claimed, as one whose every stage is claimed.
    _activity->TryCloseActivity();
}

float WinStreakView::RatioOf(int level) const {
    // On a tower of 11 floors, floor 6 gives 0.5. A single floor would leave no span to divide by.
    return _iMaxLevel > 1 ? InverseLerp(1, static_cast<float>(_iMaxLevel), static_cast<float>(level)) : 0;
}

// On a screen 2340 high the difference is 420, so halfway up the climber flies 210 higher than at
// the bottom.
float WinStreakView::FlyingHeight(float ratio) const { return TowerClimber::FlyingY + _flyDiff * ratio; }

/// As saved, held to the tower.
int WinStreakView::LastLevel() const {
    // A saved floor of 30 on a tower of 20 reads as 20.
    return std::clamp(_activity->winStreakData.LastPlayAnimationLevel(), 0, std::max(_iMaxLevel, 0));
}

void WinStreakView::SetBarHeight(float height) { _rectProgressValue->SetSize({_rectProgressValue->Size().x, height}); }

void WinStreakView::RefreshRow(int level) {
    // Callers may step outside the tower, as a bar rising from or falling to its ends can; such
    // levels are ignored.
    if (level >= 1 && level <= _iMaxLevel) _cellObjs[level - 1]->SetItemData(level, _activity, _from);
}

}  // namespace nuvora
