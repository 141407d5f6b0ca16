/// Decides when the scrolling ticker shows during a level: after the player has been idle for a while, and again at
/// intervals for as long as that lasts, up to a limit for each level.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/core/timer.h"

namespace nuvora {

class TickerSchedule final : public Object {
public:
    /// How far below the anchor a line runs.
    static constexpr float kLineBelowAnchor = 0.9f;

    /// Lines run just below `anchor`.
    explicit TickerSchedule(Ref<Node> anchor) : _anchor(std::move(anchor)) {}

    void StartLevel();
    /// Starts the idle wait anew.
    void OnPlayerActed();
    void Show();
    /// A line that is running may finish.
    void Close();
    void SetPaused(bool paused);
    int ShowsInLevel() const { return _showTimesInLevel; }

private:
    bool MayShow() const;
    void Repeat();

    Ref<Node> _anchor;
    TimerPtr _clickTimer;
    TimerPtr _showTimer;
    Tween _scrollTickerTween;
    /// The player has acted since the last line.
    bool _isClick = false;
    bool _isShowing = false;
    /// The next line comes from idling, not from a repeat.
    bool _isClickShow = false;
    int _showTimesInLevel = 0;
    int _showTimesInSession = 0;
};

}  // namespace nuvora
