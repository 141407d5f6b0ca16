/*
 * Two timers take turns. An action of the player restarts `_clickTimer`, whose end calls `Show`;
 * each line shown starts `_showTimer`, whose end calls `Repeat` for the next one. `_isClick` links
 * them: while it is up, `Repeat` gives way to the idle wait. Settings are read from the live
 * remote config at each use.
 */
#include "board/world/ticker_schedule.h"

#include "ads/game/ad_reward_controller.h"
#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

/// How long a line takes to cross the screen.
constexpr int kScrollSeconds = 8;

const auto& Ticker() { return RemoteConfigCache::Live().experiment_config.scrolling_ticker_config; }

bool IsOn() { return Ticker().enabled && Ticker().ingame.enabled; }
bool IsUnlocked() {
    // The index counts from zero: a limit of 5 is reached at index 4.
    return IsOn() && GameDataController::Instance().CurrentLevelIndex() + 1 >= Ticker().ingame.level_limit;
}

}  // namespace

bool TickerSchedule::MayShow() const {
    return IsOn() && GamePlayController::Instance().Status() == GameStatus::Ongoing &&
           _showTimesInLevel < Ticker().ingame.level_show_max_count && !AdRewardController::Instance().IsVideoShow();
}

void TickerSchedule::StartLevel() {
    if (!IsUnlocked()) return;
    // Only the count of the level starts over; that of the session runs on.
    _showTimesInLevel = 0;
    _isClick = _isShowing = false;
    OnPlayerActed();
}

void TickerSchedule::OnPlayerActed() {
    // An action during a running line does not start a wait.
    if (!IsUnlocked() || !MayShow() || _isShowing) return;
    _isClick = _isClickShow = true;
    Timer::Cancel(_clickTimer);
    _clickTimer = Timer::DelayAction(this, static_cast<float>(Ticker().ingame.show_time), [this] { Show(); });
}

void TickerSchedule::Show() {
    // Lowered before the checks: if the interval still runs, this call shows nothing, but `Repeat`
    // then finds the flag down and shows the line when it ends.
    _isClick = false;
    if (!MayShow() || (_showTimer && !_showTimer->IsDone() && _showTimer->GetTimeRemaining() > 0)) return;
    const Ref<GameView> view = UIManager::Instance().GetGameView();
    const TickerLine line = view ? GameDataController::Instance().GetScrollingTickerModel(true) : nullptr;
    if (!line) return;

    // Raised before the animation starts, so that its end callback has the last word.
    _isShowing = true;
    _scrollTickerTween = view->PlayScrollingTickerAnimation(*line, _anchor->WorldPosition() - Vec2(0, kLineBelowAnchor),
                                                            WhileAlive(this, [this] { _isShowing = false; }));
    // Counted from the start of a line, so a `cd` of 20 gives 28 seconds from one start to the
    // next.
    const int interval = Ticker().ingame.cd + kScrollSeconds;
    BehaviorTrackerUtil::Instance().ShowScrollingTicker(line->Info, _isClickShow ? Ticker().ingame.show_time : interval,
                                                        ++_showTimesInLevel, ++_showTimesInSession);
    Timer::Cancel(_showTimer);
    _showTimer = Timer::DelayAction(this, static_cast<float>(interval), [this] { Repeat(); });
}

void TickerSchedule::Repeat() {
    // Dropped first, so that `Show` does not take the timer that has just fired for a running
    // interval.
    _showTimer = nullptr;
    if (_isClick) return;
    _isClickShow = false;
    Show();
}

void TickerSchedule::Close() {
    Timer::Cancel(std::exchange(_clickTimer, nullptr));
    Timer::Cancel(std::exchange(_showTimer, nullptr));
}

void TickerSchedule::SetPaused(bool paused) {
    if (_showTimesInSession > 0) {
        paused ? _scrollTickerTween.Pause() : _scrollTickerTween.Play();
        return;
    }
    const TimerPtr& waiting = _isClickShow ? _clickTimer : _showTimer;
    if (waiting && !waiting->IsCompleted()) paused ? waiting->Pause() : waiting->Resume();
}

}  // namespace nuvora
