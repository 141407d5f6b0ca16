/*
 * Plays a timeline and the steps nested in it. `Advance` adds the elapsed time and calls `Seek`,
 * which starts the timeline after its delay, picks the loop and shows the value or the steps for
 * that moment; each step is sought in turn with the time since its own place. The same root is
 * passed down all levels, and the walk stops once a callback has killed or rewound it.
 */
#include "engine/tween/tween_timeline.h"

#include <limits>
#include <ranges>

namespace nuvora {
namespace {

/// Keeps a sum of frame times that falls a rounding error short of the end from costing one more frame.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void TweenTimeline::Callback::operator()() const {
    // Called on a copy, since the callback may replace itself.
    if (owner && action) Action{action}();
}

double TweenTimeline::Length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * loops;
}

void TweenTimeline::Insert(float time, std::shared_ptr<TweenTimeline> step) {
    step->_nested = true;
    // An endless step would leave the sequence without an end, so it plays once.
    step->loops = std::max(step->loops, 1);
    // At 0.5, a step with delay 0.1 and two loops of 0.2 ends at 1.
    duration = std::max(duration, time + static_cast<float>(step->Length()));
    _lastInsertTime = time;
    // Steps at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(_steps, time, {}, &Step::time);
    _steps.insert(place, {time, std::move(step)});
}

void TweenTimeline::Advance(double seconds) {
    // From here on, the mark can only mean that a callback rewound this timeline during the walk.
    _rewound = false;
    Seek(_time + seconds, *this);
    // Only the advanced timeline is killed; completed steps stay alive for the sequence's next
    // loop.
    if (_completed && autoKill) Kill();
}

void TweenTimeline::Rewind() {
    if (_started && set && target) set(*from);
    RewindSteps();
    _time = 0;
    _loop = 0;
    _completed = false;
    _rewound = true;
}

void TweenTimeline::Kill() {
    if (!Active()) return;
    _killed = true;
    onKill();
}

void TweenTimeline::Seek(double time, const TweenTimeline& root) {
    const bool atEnd = time + kTimeSlack >= Length();
    // A completed timeline stays put, so `onComplete` does not repeat.
    if (!Active() || (atEnd && _completed)) return;
    _time = atEnd ? Length() : time;
    _completed = false;
    if (!_started && (atEnd || _time >= delay)) Start();
    if (!_started || root.Interrupted() || !Active()) return;
    SeekLoop(std::max(_time - delay, 0.0), root);
    if (!root.Interrupted()) onUpdate();
    if (!atEnd || root.Interrupted()) return;
    _completed = true;
    onComplete();
}

void TweenTimeline::Start() {
    _started = true;
    onStart();
    if (!get || !target) return;
    if (!from) from = get();
    // Happens once, so a restart does not add the start value again.
    if (relative) to += *from;
}

void TweenTimeline::SeekLoop(double time, const TweenTimeline& root) {
    int loop = duration > 0 ? FloorToInt(time / duration) : 0;
    // At the very end of three loops of 2, 6 / 2 gives 3, which is capped to the last index, 2.
    if (loops > 0) loop = std::min(loop, loops - 1);
    // A sequence plays out each loop that it passes, so that none of its callbacks is lost.
    for (; !_steps.empty() && _loop < loop; ++_loop) {
        Show(duration, root);
        if (root.Interrupted()) return;
        if (loopType == LoopType::Restart) RewindSteps();
    }
    _loop = loop;
    Show(_time >= Length() ? duration : time - static_cast<double>(duration) * loop, root);
}

void TweenTimeline::Show(double timeInLoop, const TweenTimeline& root) {
    const double time = Backwards() ? duration - timeInLoop : timeInLoop;
    if (!set) return ShowSteps(time, root);
    const float t = duration > 0 ? static_cast<float>(time / duration) : 1;
    const float eased = curve ? curve->Evaluate(t) : Evaluate(ease, t);
    set(eased == 1 ? to : Lerp(*from, to, eased));
}

void TweenTimeline::ShowSteps(double timeInLoop, const TweenTimeline& root) {
    double time = timeInLoop;
    if (duration > 0 && (curve || ease != Ease::Linear)) {
        // An ease on a sequence bends the clock that its steps see.
        const auto t = static_cast<float>(time / duration);
        time = duration * (curve ? curve->Evaluate(t) : Evaluate(ease, t));
    }
    // Steps that time has gone back on are undone last to first, so that the earliest has the last word.
    for (const Step& step : _steps | std::views::reverse) {
        if (time + kTimeSlack < step.time && !step.timeline->_rewound) step.timeline->Rewind();
    }
    // Goes by index and copies the pointer, since a callback may insert steps and move the list.
    for (size_t i = 0; i < _steps.size() && _steps[i].time <= time + kTimeSlack && !root.Interrupted(); ++i) {
        const auto step = _steps[i].timeline;
        step->_rewound = false;
        step->Seek(std::max(time - _steps[i].time, 0.0), root);
    }
}

void TweenTimeline::RewindSteps() {
    // Last to first, so that the earliest step's start value is what remains.
    for (const Step& step : _steps | std::views::reverse) step.timeline->Rewind();
}

}  // namespace nuvora
