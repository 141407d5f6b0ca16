/*
 * Makes tweens, configures them through handles and drives the running ones. Each new timeline
 * enters one shared list that owns it, while handles hold weak pointers and so lapse with it. The
 * chained setters pass through `With`, which changes the timeline in place and returns the same
 * handle. Putting a tween into a sequence hands it over: the sequence keeps it, and `UpdateAll`
 * drops it from the list along with ended ones before advancing those of the given step.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_timeline.h"
#include "platform/log.h"

namespace nuvora {
namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenTimeline>> running;
    Ease defaultEase = Ease::Linear;
    bool defaultAutoKill = true;
};

Tweens& All() {
    static Tweens tweens;
    return tweens;
}

// Steps of a sequence start out in the running list too, and leave it at the next update.
std::shared_ptr<TweenTimeline> Launch(const Ref<Object>& target) {
    auto timeline = std::make_shared<TweenTimeline>();
    timeline->target = target;
    timeline->autoKill = All().defaultAutoKill;
    return All().running.emplace_back(std::move(timeline));
}

/// A tween whose setter or callback throws would throw again every frame, so it ends there.
void AdvanceOrDrop(TweenTimeline& timeline, float seconds) {
    try {
        timeline.Advance(seconds);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        // Without a target the timeline is no longer active, so the next update drops it and
        // `onKill` does not run.
        timeline.target = nullptr;
    }
}

}  // namespace

Tween::Tween(std::weak_ptr<TweenTimeline> timeline) : _timeline(std::move(timeline)) {}

template <class F>
Tween Tween::With(F change) const {
    // The lock keeps the timeline alive while `change` runs, even if that ends the tween.
    if (const auto timeline = _timeline.lock(); timeline && timeline->Active()) change(*timeline);
    return *this;
}

Tween Tween::Make(const Ref<Object>& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  float duration) {
    const auto timeline = Launch(owner);
    timeline->get = std::move(get);
    timeline->set = std::move(set);
    timeline->to = to;
    // With a duration of 0, `Show` goes straight to the end of the ease once the delay is over.
    timeline->duration = std::max(duration, 0.f);
    timeline->ease = All().defaultEase;
    return Tween(timeline);
}

Tween Tween::Value(const Ref<Object>& owner, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        owner, [from] { return from; }, std::move(set), to, duration);
}

// The default ease is left out, since an ease on a sequence bends the time of all its steps.
Tween Tween::Sequence(const Ref<Object>& owner) { return Tween(Launch(owner)); }

// A step of length 0.25 inserted at 0.5 makes the duration 0.75, which is where the next one
// lands.
Tween Tween::Append(const Tween& step) const { return Insert(Duration(), step); }

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenTimeline& t) { Insert(t.LastInsertTime(), step); });
}

Tween Tween::Insert(float time, const Tween& step) const {
    // Without a sequence to wait in, the step would run by itself.
    if (!IsActive()) step.With([](TweenTimeline& t) { t.target = nullptr; });
    return With([&](TweenTimeline& t) {
        // The sequence needs an owning pointer, because the list is about to give up its own.
        if (auto timeline = step._timeline.lock()) t.Insert(time, std::move(timeline));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenTimeline& t) {
        // An empty sequence with a length shows nothing but still pushes the end back.
        const Tween pause = Sequence(t.target);
        Append(pause.With([&](TweenTimeline& step) { step.duration = std::max(seconds, 0.f); }));
    });
}

Tween Tween::AppendCallback(Action callback) const { return InsertCallback(Duration(), std::move(callback)); }

Tween Tween::InsertCallback(float time, Action callback) const {
    // The callback is the completion of a zero-length step, so it runs in time order with the
    // other steps.
    return With([&](TweenTimeline& t) { Insert(time, Sequence(t.target).OnComplete(t.target, std::move(callback))); });
}

Tween Tween::Ease(nuvora::Ease ease) const {
    // A curve would win over the ease, so an earlier one has to go.
    return With([&](TweenTimeline& t) { t.ease = ease, t.curve.reset(); });
}

Tween Tween::Ease(const Curve& curve) const {
    return With([&](TweenTimeline& t) { t.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenTimeline& t) { t.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    // A negative count loops forever, unless the tween becomes a step, where `Insert` turns it
    // into 1.
    return With([&](TweenTimeline& t) { t.loops = count == 0 ? 1 : count, t.loopType = type; });
}

Tween Tween::FromPacked(Vec4 value) const {
    return With([&](TweenTimeline& t) {
        // With `from` filled in, `Start` does not ask the getter.
        t.from = value;
        if (t.set) t.set(value);
    });
}

Tween Tween::Relative() const {
    return With([](TweenTimeline& t) { t.relative = true; });
}

Tween Tween::RealTime(bool real) const {
    return With([&](TweenTimeline& t) { t.realTime = real; });
}

Tween Tween::UpdateOn(TweenUpdate step) const {
    return With([&](TweenTimeline& t) { t.update = step; });
}

Tween Tween::Id(const Ref<Object>& id) const {
    return With([&](TweenTimeline& t) { t.id = id; });
}

Tween Tween::AutoKill(bool autoKill) const {
    return With([&](TweenTimeline& t) { t.autoKill = autoKill; });
}

Tween Tween::OnStart(const Ref<Object>& owner, Action callback) const {
    return With([&](TweenTimeline& t) { t.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(const Ref<Object>& owner, Action callback) const {
    return With([&](TweenTimeline& t) { t.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(const Ref<Object>& owner, Action callback) const {
    return With([&](TweenTimeline& t) { t.onComplete = {owner, std::move(callback)}; });
}

Tween Tween::OnKill(const Ref<Object>& owner, Action callback) const {
    return With([&](TweenTimeline& t) { t.onKill = {owner, std::move(callback)}; });
}

Tween Tween::Pause() const {
    return With([](TweenTimeline& t) { t.paused = true; });
}

Tween Tween::Play() const {
    return With([](TweenTimeline& t) { t.paused = false; });
}

void Tween::Restart() const {
    // Unpauses first, since `UpdateAll` skips paused timelines. The delay is waited out again, but
    // a tween that has already started does not repeat `onStart`.
    Play().With([](TweenTimeline& t) { t.Rewind(); });
}

void Tween::Complete() const {
    With([](TweenTimeline& t) {
        // Adding the full length reaches the end from any point, and `Seek` cuts off the excess.
        if (t.loops > 0) t.Advance(t.Length());
    });
}

void Tween::Kill() const {
    With([](TweenTimeline& t) { t.Kill(); });
}

void Tween::KillAll(const Ref<Object>& targetOrId) {
    // Null would otherwise match every timeline that has no id.
    if (!targetOrId) return;
    // Walks a copy, because an `onKill` callback may launch tweens and so reallocate the list.
    for (const auto& timeline : std::vector(All().running)) {
        const bool named = timeline->target.Get() == targetOrId.Get() || timeline->id.Get() == targetOrId.Get();
        // A step added since the last update is still in the list and must be passed over.
        if (named && !timeline->Nested()) timeline->Kill();
    }
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->Active();
}

bool Tween::IsPlaying() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->Active() && !timeline->paused && !timeline->Completed();
}

float Tween::Duration() const {
    const auto timeline = _timeline.lock();
    return timeline ? timeline->duration : 0;
}

// Affects only tweens made afterwards, as each copies the defaults when it is made.
void Tween::SetDefaults(bool autoKill, nuvora::Ease ease) {
    All().defaultAutoKill = autoKill;
    All().defaultEase = ease;
}

void Tween::Clear() { All().running.clear(); }

void Tween::UpdateAll(TweenUpdate step, float gameSeconds, float realSeconds) {
    std::erase_if(All().running, [](const auto& timeline) { return !timeline->Active() || timeline->Nested(); });
    // Walks a copy: tweens that callbacks make on the way wait for the next update.
    for (const auto& timeline : std::vector(All().running)) {
        // Nesting is tested again because a callback earlier in this walk may have put the
        // timeline into a sequence.
        if (timeline->update != step || timeline->paused || timeline->Nested()) continue;
        AdvanceOrDrop(*timeline, timeline->realTime ? realSeconds : gameSeconds);
    }
}

}  // namespace nuvora
