/*
 * Advances one state on each layer, writes the sampled values to the nodes and calls the methods
 * that events name. `OnAnimate` lets the subclass fill an idle layer through `OnLayerIdle`, then
 * `Advance` poses it, fires the events that are due and reports the end through `OnStateEnd`.
 * Setting a property or calling a receiver can run code that enters another state, stops the
 * player or replaces the controller. Each entry therefore gets a new serial, which the loops
 * compare before they go on.
 */
#include "engine/animation/clip_player.h"

#include <fmt/core.h>

#include "engine/animation/animated_property.h"
#include "engine/guarded.h"
#include "engine/scene/register.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// Keeps a sum of frame times that falls a rounding error short of an event from costing one more frame.
constexpr float kTimeSlack = 1e-4f;

// The references are gathered before a method is called, so the node's component list is not being
// walked while game code runs.
std::vector<Ref<Component>> Receivers(const Node& node, const AnimationEvent& event) {
    std::vector<Ref<Component>> receivers;
    for (const auto& component : node.RawComponents()) {
        if (component->Type().FindMethod(event.method)) receivers.emplace_back(component.get());
    }
    if (receivers.empty()) event.line.Fail(fmt::format("no component of {} lists {}", node.Name(), event.method));
    return receivers;
}

}  // namespace

// `state` points into the controller, so layers must be emptied before that is let go. `time`
// falls back at each lap, while `sinceEntry` runs on and measures the blend.
struct ClipPlayer::Layer {
    const AnimationState* state = nullptr;
    Entry entry;
    int serial = 0;
    float time = 0;
    float sinceEntry = 0;
    size_t nextEvent = 0;
    bool finished = false;
    /// What every channel showed when the state was first posed.
    std::vector<Vec4> entryPose;
};

NV_REGISTER(ClipPlayer)

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::SetController(Asset<AnimatorController> controller) {
    StopAll();
    // `Bind` compares only the count, so without this a new controller with as many channels would
    // keep the old one's properties.
    _properties.clear();
    _controller = std::move(controller);
}

bool ClipPlayer::HasState(std::string_view state) const { return _controller && _controller->Find(state); }

float ClipPlayer::Length(std::string_view state) const {
    return HasState(state) ? _controller->Find(state)->length : 0;
}

// `_layers` is empty until the first `Enter`, so even a layer that the controller has can be out
// of range here.
const AnimationState* ClipPlayer::StateOf(int layer) const {
    return layer >= 0 && layer < std::ssize(_layers) ? _layers[layer].state : nullptr;
}

std::string_view ClipPlayer::CurrentState(int layer) const {
    return StateOf(layer) ? StateOf(layer)->name : std::string_view();
}

bool ClipPlayer::Finished(int layer) const { return StateOf(layer) && _layers[layer].finished; }

// The properties and receivers are looked up for their errors alone, and the results are dropped.
void ClipPlayer::Validate() const {
    if (!_controller) return;
    for (const AnimationChannel& channel : _controller->channels) AnimatedProperty(GetNode(), channel).Get();
    for (const AnimationState& state : _controller->states) {
        for (const AnimationEvent& event : state.events) Receivers(GetNode(), event);
    }
}

const AnimationState* ClipPlayer::Require(std::string_view state, int layer) const {
    const AnimationState* found = _controller ? _controller->Find(state, layer) : nullptr;
    if (!found) Log::Error("[Animation] {} has no state {}", GetNode().Path(), state);
    return found;
}

void ClipPlayer::Enter(const AnimationState& state, Entry entry, float time) {
    _layers.resize(_controller->layers.size());
    // Events before the starting time are skipped, but one exactly at it still fires: of events at
    // 0, 0.5 and 1, an entry at 0.5 begins with the second.
    const auto firstEvent = std::ranges::lower_bound(state.events, time, {}, &AnimationEvent::time);
    // Replacing the whole layer also empties `entryPose`, which makes `Pose` record a new one to
    // blend from.
    _layers[state.layer] = {.state = &state,
                            .entry = entry,
                            .serial = ++_entries,
                            .time = time,
                            .nextEvent = static_cast<size_t>(firstEvent - state.events.begin())};
    if (Running()) Pose(state.layer);
}

// An emptied layer has serial 0, which differs from that of any entry so far, so a loop at work on
// the layer notices the stop.
void ClipPlayer::StopAll() { std::ranges::fill(_layers, Layer()); }

void ClipPlayer::ShowRestPose() {
    for (const AnimatedProperty& property : _properties) property.Set(property.Rest());
}

void ClipPlayer::OnFirstFrame() {
    // A player that was made after this frame's animation step would otherwise be drawn once without its pose.
    for (int layer = 0; _controller && layer < std::ssize(_controller->layers); ++layer) {
        StateOf(layer) ? Pose(layer) : OnLayerIdle(layer);
    }
}

void ClipPlayer::OnAnimate() {
    // A negative speed counts as 0: time must not run backwards, since the index of the next event
    // only moves on.
    const float seconds = (_realTime ? Time::RealDelta() : Time::Delta()) * std::max(_speed, 0.f);
    const Asset<AnimatorController> controller = _controller;  // an event's receiver may replace it
    for (int layer = 0; controller && layer < std::ssize(controller->layers); ++layer) {
        if (!Running() || controller != _controller) return;
        if (!StateOf(layer)) OnLayerIdle(layer);
        if (StateOf(layer) && !Finished(layer)) Advance(layer, seconds);
    }
}

// Keeps properties in the order of the channels, as tracks index both. The list is built aside, so
// if one property throws, none is kept and the next pose tries again.
void ClipPlayer::Bind() {
    if (_properties.size() == _controller->channels.size()) return;
    std::vector<AnimatedProperty> properties;
    for (const AnimationChannel& channel : _controller->channels) properties.emplace_back(GetNode(), channel);
    _properties = std::move(properties);
}

void ClipPlayer::Advance(int index, float seconds) {
    // Remains valid through the calls below, even if a receiver replaces the controller, because
    // `OnAnimate` holds on to it.
    const AnimationState& state = *_layers[index].state;
    const int serial = _layers[index].serial;
    _layers[index].time += seconds;
    _layers[index].sinceEntry += seconds;
    Pose(index);
    // One frame may pass several ends. A looping state of length 0.5 at time 1.2 laps twice,
    // firing each lap's events, and goes on at 0.2.
    while (FireEvents(index) && _layers[index].time + kTimeSlack >= state.length) {
        Layer& layer = _layers[index];
        // Subtracting a length of 0 would never bring the time below the end, so such a state does
        // not lap.
        const bool laps = layer.entry.loop && state.length > 0;
        // A state shorter than its blend is not finished until the blend is: with length 0.1 and
        // blend 0.3, its last pose is blended in until 0.3 seconds after entry.
        layer.finished = !laps && layer.sinceEntry >= layer.entry.blend;
        if (laps) layer.time -= state.length, layer.nextEvent = 0;
        if (laps || layer.finished) OnStateEnd(state);
        if (!laps || _layers[index].serial != serial) return;
        Pose(index);
    }
}

bool ClipPlayer::FireEvents(int index) {
    const int serial = _layers[index].serial;
    while (Running() && StateOf(index) && _layers[index].serial == serial) {
        Layer& layer = _layers[index];
        const auto& events = layer.state->events;
        if (layer.nextEvent == events.size() || events[layer.nextEvent].time > layer.time + kTimeSlack) return true;
        // The index moves on before the call, so an event whose receiver throws is not fired
        // again, and a state entered by the receiver keeps its own index.
        Guarded([&] { Fire(events[layer.nextEvent++]); });
    }
    return false;
}

void ClipPlayer::Fire(const AnimationEvent& event) {
    for (const Ref<Component>& receiver : Receivers(GetNode(), event)) {
        // An earlier receiver may destroy a later one, so each reference is tested just before its
        // call.
        if (receiver) receiver->Type().FindMethod(event.method)->call(*receiver, event.argument.get());
    }
}

void ClipPlayer::Pose(int index) {
    Bind();
    Layer& layer = _layers[index];
    const bool entering = layer.entryPose.empty();
    for (size_t i = 0; entering && i < _properties.size(); ++i) layer.entryPose.push_back(_properties[i].Get());

    const bool blending = layer.sinceEntry < layer.entry.blend;
    // With a blend of 0 `blending` is false, so the division is never by zero.
    const float weight = blending ? Evaluate(Ease::InOutSine, layer.sinceEntry / layer.entry.blend) : 1;
    // Close to the end, the end itself is shown: at length 1, a time of 0.99995 samples 1.
    const float time = layer.time + kTimeSlack >= layer.state->length ? layer.state->length : layer.time;
    // A property without a value here is left untouched. Resting values go in first, for the
    // tracks to overwrite, and blending comes after both, so that a return to rest is gradual too.
    std::vector<std::optional<Vec4>> pose(_properties.size());
    for (size_t i = 0; layer.entry.reset && i < pose.size(); ++i) {
        if (_controller->channels[i].layer == index) pose[i] = _properties[i].Rest();
    }
    for (const AnimationTrack& track : layer.state->tracks) pose[track.channel] = track.Sample(time);
    for (size_t i = 0; blending && i < pose.size(); ++i) {
        if (pose[i]) pose[i] = Lerp(layer.entryPose[i], *pose[i], weight);
    }
    // Written last and by index: switching a node on or off runs game code, which may start another state.
    const int serial = layer.serial;
    for (size_t i = 0; i < pose.size() && _layers[index].serial == serial; ++i) {
        if (pose[i]) _properties[i].Set(*pose[i]);
    }
}

}  // namespace nuvora
