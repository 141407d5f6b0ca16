/*
 * Builds the column of level dots and scrolls it when levels have been won. `_lastLevel` is the
 * level the path is drawn for. UpdateLevel compares it with the stored progress, adds the dots
 * needed on top, moves them all down and lights those that are passed; with no gain, or no dots
 * left, it rebuilds through InitLevel. OnStart has to come first, since it sets `_lastLevel` and
 * makes the first dots.
 */
#include "shell/home/home_container.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/entry_handler.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/home_level_item.h"
#include "shell/home/popup_controller.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr int kDotsBehind = 2;
constexpr int kDotsAhead = 8;
constexpr float kDotSpacing = 300;
constexpr float kCurrentDotY = 320;
constexpr float kCurrentDotScale = 1.22f;
constexpr float kTrackWidth = 64;
constexpr float kTrackBelowCurrent = 1030;
/// An entry on the play button lifts the path this much, so that it stays clear of the last level's dot.
constexpr float kRoomForPlayBtnEntry = 130;

/// Of a longer way only the end is shown; the path jumps over the rest.
constexpr int kMaxScrolledSteps = 3;
constexpr float kStepTime = 1.25f;
constexpr float kJumpTime = 0.01f;
constexpr float kShrinkTime = 1;

constexpr float kCaptionY = 7.5f;
constexpr float kHardCaptionY = 28;

GameDataController& Levels() { return GameDataController::Instance(); }

// The current dot rests at 320 and each level is 300 further up: with level 10 current, level 12
// is at 920 and level 8 at -280.
float DotY(int level, int current) { return static_cast<float>(level - current) * kDotSpacing + kCurrentDotY; }

float ScrollTime(int steps) { return kStepTime * static_cast<float>(steps); }

}  // namespace

NV_REGISTER(HomeContainer)

void HomeContainer::OnStart() {
    _lastLevel = Levels().CurrentLevelIndex() + 1;
    _playBtn->Clicked.Add(this, &HomeContainer::OnPlayBtnClicked);
    EventUtil::Subscribe(Events::OnGetGoalAnimEnd, this, &HomeContainer::OnGetGoalAnimEnd);
    InitLevel();
}

void HomeContainer::OnLateUpdate() {
    const float lift = _entryHandlerPlayBtn->AnyEntryIsOn() ? kRoomForPlayBtnEntry : 0;
    // Worked out from the stored base height each frame, so the lift never adds up and goes when
    // the entries do.
    _origin->SetPosition({_origin->Position().x, _originY + lift});
}

void HomeContainer::InitLevel() {
    DestroyChildren(*_levelContent);
    _dots.clear();
    UpdatePlayBtn();
    // On level 10 this asks for dots 8 to 18, on level 1 for dots 1 to 9.
    AddDots(std::max(1, _lastLevel - kDotsBehind), _lastLevel + kDotsAhead);
    // A resize left over from an earlier scroll would go on changing the size set below.
    Tween::KillAll(_progressBgRtf);
    _progressBgRtf->SetSizeDelta(TrackSize(_lastLevel));
}

void HomeContainer::AddDots(int first, int last) {
    const Asset<Template> dotTemplate = ResourceLoadHelper::LoadTemplate("UI/Home/HomeLevelItem");
    for (int level = first; level <= last; ++level) {
        // A save may be ahead of a list that has been shortened; its level still gets a dot.
        if (level > Levels().CurrentLevelIndex() + 1 && Levels().IsLevelLastLevel(level - 1)) return;
        const Ref<HomeLevelItem> dot = Instantiate<HomeLevelItem>(dotTemplate, _levelContent);
        // Dots count levels from 1, the level list from 0.
        dot->Init(level, Levels().IsLevelHard(level - 1), level == _lastLevel, level <= _lastLevel);
        dot->GetNode().SetScale(level == _lastLevel ? kCurrentDotScale : 1);
        dot->GetNode().SetPosition({0, DotY(level, _lastLevel)});
        _dots.push_back(dot);
    }
}

Vec2 HomeContainer::TrackSize(int current) const {
    // With dot 18 on top and level 10 current the height is 8 * 300 + 1030 = 3430. Reads the last
    // dot, so `_dots` must not be empty.
    return {kTrackWidth, static_cast<float>(_dots.back()->Level() - current) * kDotSpacing + kTrackBelowCurrent};
}

void HomeContainer::UpdateLevel() {
    const int current = Levels().CurrentLevelIndex() + 1;
    const int gained = current - _lastLevel;
    // Dots destroyed at the end of an earlier scroll are still listed as dead references, and have
    // to go before the list is used.
    std::erase_if(_dots, [](const Ref<HomeLevelItem>& dot) { return !dot; });
    if (gained < 1 || _dots.empty()) {
        _lastLevel = current;
        return InitLevel();
    }

    const int top = _dots.back()->Level();
    // Going from level 5 to 30 gains 25 but scrolls 3. The old top is 13, so dots are added from
    // max(14, 30 - 3 - 2 - 8) = 17 up to 38, if the list reaches that far.
    const int steps = std::min(gained, kMaxScrolledSteps);
    // Dots that the jump leaves far below the screen would only be made, moved and destroyed unseen.
    AddDots(std::max(top + 1, current - steps - kDotsBehind - kDotsAhead), top + gained);
    for (const Ref<HomeLevelItem>& dot : _dots) {
        if (dot->Level() >= _lastLevel && dot->Level() <= current) LightWhenPassed(dot, current, steps);
        Scroll(dot, current, steps);
    }
    Tween::SizeTo(_progressBgRtf, TrackSize(current), ScrollTime(steps)).OnComplete(this, [this] { UpdatePlayBtn(); });
    // Set last, because AddDots, the loop and Scroll still work from the old level.
    _lastLevel = current;
}

void HomeContainer::LightWhenPassed(const Ref<HomeLevelItem>& dot, int current, int steps) {
    const int behind = current - dot->Level();
    // The square root gives the moment at which a quadratic ease-out has this share of the way
    // left. With 3 steps, 3.75 s in all, the dot one behind lights after about 1.58 s, the new
    // current dot at 3.75 s, and dots three or more behind at once.
    const float wayLeft = std::min(1.f, static_cast<float>(behind) / static_cast<float>(steps));
    const float delay = ScrollTime(steps) * (1 - std::sqrt(wayLeft));
    Timer::DelayAction(dot, delay, [dot, behind] { dot->UpdateState(behind == 0, true); });
}

void HomeContainer::Scroll(const Ref<HomeLevelItem>& dot, int current, int steps) {
    const int level = dot->Level();
    const Tween move = Tween::Sequence(dot);
    // A longer way first leaps to where the path stands `steps` levels before the goal: from 5 to
    // 30, to level 27.
    if (current - _lastLevel > steps) move.Append(Tween::AnchorMoveY(dot, DotY(level, current - steps), kJumpTime));
    move.Append(Tween::AnchorMoveY(dot, DotY(level, current), ScrollTime(steps)));
    // With level 10 current, dot 7 is destroyed on arrival and dot 8 stays. The callback runs for
    // each dot, so popups are tried again at each arrival while the flag is set.
    move.OnComplete(this, [this, dot, isLeftBehind = current - level > kDotsBehind] {
        if (isLeftBehind) DestroyNodeOf(dot);
        if (_bAutoShowStartLevelView) OnGetGoalAnimEnd();
    });
    const bool isCur = level == current;
    Tween::ScaleTo(dot, isCur ? kCurrentDotScale : 1, isCur ? ScrollTime(steps) : kShrinkTime);
}

void HomeContainer::UpdatePlayBtn() {
    const bool hard = Levels().IsLevelHard(Levels().CurrentLevelIndex());
    _animator->Play(hard ? "Hard" : "Normal");
    for (const Ref<Node>& decoration : {_playHardBg, _playHardBg2, _goHardText}) decoration->SetActive(hard);
    _rectPlayText->SetPosition({_rectPlayText->Position().x, hard ? kHardCaptionY : kCaptionY});
}

Ref<Node> HomeContainer::PlayBtn() const { return &_playBtn->GetNode(); }

bool HomeContainer::CanShowStartLevelView() {
    if (_entryHandlerLeft->CheckCanGetReward() || _entryHandlerRight->CheckCanGetReward()) return false;
    if (UIManager::Instance().GetPopupUI("UI/Level/LevelStartView")) return false;
    // Reads and clears the permission in one go. The returns above leave it set, so a later call
    // can still use it.
    return std::exchange(_bAutoShowStartLevelView, false);
}

void HomeContainer::OnGetGoalAnimEnd() { PopupController::Instance().TryToPopup(); }

void HomeContainer::OnPlayBtnClicked() {
    // Tracked before the check for lives, so a tap that only brings up the out-of-life popup
    // counts too.
    BehaviorTrackerUtil::Instance().ClickPage("click_play", "open", "home");
    if (!LevelPopupSteps::HasLife()) return LevelPopupSteps::ShowOutOfLife();
    GamePlayController::TrueStartGame("home");
}

}  // namespace nuvora
