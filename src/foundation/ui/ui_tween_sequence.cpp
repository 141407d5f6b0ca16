/*
 * Compiles lists of steps into one tween sequence and tracks which list is playing. `OnWake` binds
 * both lists, which has to happen before a run because unbound steps do not animate. A run kills
 * the previous sequence, makes the "before" call, plays, and ends in `Finish`. `Timetable` places
 * the steps both for `Build` and for `GetDuration`, so the two agree on timing.
 */
#include "foundation/ui/ui_tween_sequence.h"

#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// A step that begins within this of the start shows its start value at once.
constexpr float kAtOnce = 0.0001f;

/// Works out where steps fall, one after the other.
struct Timetable {
    float length = 0;
    /// When the latest step begins.
    float start = 0;

    // A joined step reuses the latest `start`, even across a pause, which only adds to `length`.
    // Steps of 0.3, then 0.5 joined, then 0.2 appended begin at 0, 0 and 0.5, for a length of 0.7.
    void Add(const SingleTween& step) {
        if (step.IsDelay) length += std::max(step.Delay, 0.f);
        if (!step.Animates()) return;
        if (step.TweenerLinkType == LinkType::Append) start = length;
        if (step.TweenerLinkType == LinkType::Insert) start = step.AtPosition;
        length = std::max(length, start + step.Duration);
    }
};

}  // namespace

NV_REGISTER(UITweenSequence)

void UITweenSequence::BoundCall::Invoke() const {
    if (!target) return;
    // Target and size are checked on each pass, because a called method may change the component
    // list or leave `target` empty.
    for (size_t i = 0; target && i < target->RawComponents().size(); ++i) {
        Component& component = *target->RawComponents()[i];
        if (const auto* listed = component.Type().FindMethod(method)) listed->call(component, argument.get());
    }
}

void UITweenSequence::OnWake() {
    for (SingleTween& step : StartSingleTweens) step.Bind(GetNode());
    for (SingleTween& step : CloseSingleTweens) step.Bind(GetNode());
}

void UITweenSequence::OnEnable() {
    if (PlayOnEnable) DoStartTween();
}

void UITweenSequence::DoStartTween(Action action) {
    RecoverStatus();
    _status = TweenStatus::Start;
    Run(StartSingleTweens, OnStartBeforeAnim, OnStartAfterAnim, std::move(action));
}

void UITweenSequence::DoCloseTween(Action action) {
    _status = TweenStatus::Close;
    Run(CloseSingleTweens, OnCloseBeforeAnim, OnCloseAfterAnim, std::move(action));
}

void UITweenSequence::RecoverStatus() {
    for (const SingleTween& step : CloseSingleTweens) step.RecoverStatus();
    for (const SingleTween& step : StartSingleTweens) step.RecoverStatus();
}

void UITweenSequence::Run(const Steps& steps, const BoundCall& before, const BoundCall& after, Action action) {
    mSequence.Kill();
    before.Invoke();
    // An empty list finishes at once and skips `Loop`, which would otherwise recurse without end.
    if (steps.empty()) return Finish(after, action);
    mSequence = Build(steps).OnComplete(this, [this, after, action = std::move(action)] {
        Finish(after, action);
        if (Loop) DoStartTween();
    });
}

Tween UITweenSequence::Build(const Steps& steps) {
    Tween sequence = Tween::Sequence(this).UpdateOn(UpdateType).RealTime(IgnoreTimeScale);
    Timetable times;
    bool atOnce = false;
    for (const SingleTween& step : steps) {
        times.Add(step);
        if (step.IsDelay && step.Delay > 0) sequence.AppendInterval(step.Delay);
        if (!step.Animates()) continue;
        if (step.TweenerLinkType != LinkType::Join) atOnce = times.start < kAtOnce;
        if (atOnce) {
            step.SetStartStatus();
        } else {
            // A later step gets its start value only when its time comes, so it does not disturb
            // what shows before then.
            sequence.InsertCallback(times.start, [step] { step.SetStartStatus(); });
        }
        sequence.Insert(times.start, step.BuildTween());
    }
    return sequence;
}

void UITweenSequence::Finish(const BoundCall& after, const Action& action) {
    // Cleared before the calls, since either may start a new run whose sequence and status would
    // otherwise be wiped.
    mSequence = {};
    _status = TweenStatus::None;
    after.Invoke();
    if (action) action();
}

float UITweenSequence::DurationOf(TweenStatus status, const Steps& steps, bool recalculation) const {
    return !recalculation && _status == status && mSequence ? mSequence.Duration() : GetDuration(steps);
}

// Steps that are not bound add only their pauses.
float UITweenSequence::GetDuration(const Steps& tweens) {
    Timetable times;
    for (const SingleTween& step : tweens) times.Add(step);
    return times.length;
}

}  // namespace nuvora
