/*
 * Turns the text of a controller into layers, states, tracks, events and transitions, and answers
 * lookups in the result. `Parse` hands the outline's lines to a `Reader`, which fills a controller
 * in one pass and checks the names of following states in a second, since a state may name one
 * that is written further down. The functions before it read one kind of line or value each and
 * report trouble through the line's `Fail`; the code after such a call counts on it not returning.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include "base/strings.h"

namespace nuvora {
namespace {

using Key = AnimationTrack::Key;

/// A number, switch or colour; one number stands for every component.
Vec4 ReadSingle(const Json& value, const Outline& line) {
    const std::string text = json::ToText(value);
    if (text == "true" || text == "false") return Vec4(text == "true" ? 1 : 0);
    // Numbers are tried before colours, so text that reads as a number is never taken for a
    // colour.
    if (const auto number = ParseFloat(text)) return Vec4(*number);
    const auto color = Color::Parse(text);
    if (!color) line.Fail(text + " is no number, switch, colour or ease");
    return {color->r, color->g, color->b, color->a};
}

/// The values of a key, of which the last may name an ease.
Key ReadKey(float time, const Json& value, Ease ease, const Outline& line) {
    if (!json::IsList(value)) return {time, ReadSingle(value, line), ease};
    size_t count = json::ListSize(value);
    // Of `1, 2, OutBack` two values remain, and the ease replaces the track's for this key alone.
    // A lone item is not tried as an ease, so it has to be a value.
    if (const auto named = count > 1 ? ParseEnum<Ease>(json::ToText(json::Item(value, count - 1))) : std::nullopt) {
        ease = *named;
        --count;
    }
    // An empty list arrives here with a count of 0; a fifth value would have no component to go
    // to.
    if (count == 0 || count > 4) line.Fail("a key has one to four values");
    Key key{time, ReadSingle(json::Item(value, 0), line), ease};
    // A first number has already filled every component, so `1, 2` gives 1, 2, 1, 1.
    for (size_t i = 1; i < count; ++i) key.value[static_cast<int>(i)] = ReadSingle(json::Item(value, i), line).x;
    return key;
}

// Zero passes. `ReadKeys` adds the delay afterwards, so the check is on the time as written.
float ReadTime(const std::string& text, const Outline& line) {
    const auto time = ParseFloat(text);
    if (!time || *time < 0) line.Fail(fmt::format("expected a time in seconds, not '{}'", text));
    return *time;
}

// Every field but `ease` and `delay` is a key named by its time: with `delay=0.5`, `0.2=1` becomes
// a key at 0.7. The last word is the property, and `active` steps unless told otherwise.
std::vector<Key> ReadKeys(const Outline& line) {
    std::vector<Key> keys;
    const Ease ease = line.Get<Ease>("ease", line.words.back() == "active" ? Ease::Step : Ease::Linear);
    const float delay = line.Get<float>("delay");
    json::ForEachMember(*line.fields, [&](const std::string& name, const Json& value) {
        if (name != "ease" && name != "delay") keys.push_back(ReadKey(delay + ReadTime(name, line), value, ease, line));
    });
    if (keys.empty()) line.Fail("a track needs keys, as in 0=1 0.2=1.1,OutBack");
    // `Sample` does a binary search, which needs this order. Equal times pass, and the later key
    // then holds from that time on.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) line.Fail("the keys are out of order");
    return keys;
}

// The event keeps its line, so that a missing receiver can still be reported against it when the
// clip plays.
AnimationEvent ReadEvent(const Outline& line) {
    if (line.words.size() < 3 || line.words.size() > 4) line.Fail("expected: event TIME METHOD [ARGUMENT]");
    AnimationEvent event{ReadTime(line.Word(1), line), line.Word(2), nullptr, line};
    if (line.words.size() == 4) json::SetText(*(event.argument = json::Make()), line.Word(3));
    return event;
}

// `when mood 2 play Angry` gives {mood, 2, Angry}. Whether that state exists is left to
// `CheckSuccessors`.
AnimationState::Transition ReadTransition(const Outline& line) {
    const auto value = ParseInt(line.Word(2));
    if (line.words.size() != 5 || !value || line.Word(3) != "play")
        line.Fail("expected: when PARAMETER VALUE play STATE");
    return {line.Word(1), *value, line.Word(4)};
}

// Good for one `Read`, which moves the result out. `_stateLines` runs parallel to the controller's
// states, so both must grow together; it points into the caller's lines, which have to outlive the
// call.
class Reader final {
public:
    AnimatorController Read(const std::vector<Outline>& lines) {
        for (const Outline& line : lines) line.Word(0) == "layer" ? AddLayer(line) : AddState(line, 0);
        for (size_t i = 0; i < _stateLines.size(); ++i) CheckSuccessors(_controller.states[i], *_stateLines[i]);
        return std::move(_controller);
    }

private:
    void AddLayer(const Outline& line) {
        // The base layer is already in the list, so the first `layer` line gets index 1.
        const int layer = static_cast<int>(_controller.layers.size());
        _controller.layers.push_back(line.Word(1));
        for (const Outline& child : line.children) AddState(child, layer);
    }

    void AddState(const Outline& line, int layer) {
        if (line.Word(0) != "state" || line.words.size() != 2) line.Fail("expected: state NAME");
        // Names are unique within a layer only. Where two layers share one, a search of any layer
        // finds the state that was read first.
        if (_controller.Find(line.Word(1), layer)) line.Fail("there is already a state " + line.Word(1));
        AnimationState state = line.As(AnimationState{.name = line.Word(1), .layer = layer});
        for (const Outline& child : line.children) AddToState(state, child);
        // Stable, so that events of the same time fire as written. The player searches this list
        // by time and walks it by index.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
        // An event extends even a given length, a key only one that is not given: `length=1` with
        // an event at 1.5 becomes 1.5, but with a last key at 1.5 it stays 1.
        if (!state.events.empty()) state.length = std::max(state.length, state.events.back().time);
        for (const AnimationTrack& track : state.tracks) {
            if (!line.Field("length")) state.length = std::max(state.length, track.keys.back().time);
        }
        _controller.states.push_back(std::move(state));
        _stateLines.push_back(&line);
    }

    void AddToState(AnimationState& state, const Outline& line) {
        if (line.Word(0) == "event") return state.events.push_back(ReadEvent(line));
        if (line.Word(0) == "when") return state.transitions.push_back(ReadTransition(line));
        if (line.words.size() < 2) line.Fail("expected: NODE PROPERTY KEYS");
        try {
            const std::vector<Key> keys = ReadKeys(line);
            // All words but the last are nodes: `Left Right alpha` makes two tracks with the same
            // keys.
            for (size_t i = 0; i + 1 < line.words.size(); ++i) {
                state.tracks.push_back({ChannelFor(line.words[i], line, state.layer), keys});
            }
        } catch (const JsonError& error) {
            line.Fail(error.what());
        }
    }

    // The layer is part of the match, so that a state that resets its layer leaves the channels of
    // other layers alone. Tracks store the index, so channels may be added but not removed or
    // reordered.
    size_t ChannelFor(const std::string& path, const Outline& line, int layer) {
        auto& channels = _controller.channels;
        for (size_t i = 0; i < channels.size(); ++i) {
            if (channels[i].path == path && channels[i].property == line.words.back() && channels[i].layer == layer)
                return i;
        }
        channels.push_back({path, line.words.back(), layer, line});
        return channels.size() - 1;
    }

    // Looks only in the state's own layer, so no state can hand over to one in another layer.
    void CheckSuccessors(const AnimationState& state, const Outline& line) const {
        const auto check = [&](const std::string& name) {
            if (!_controller.Find(name, state.layer)) line.Fail("this layer has no state " + name);
        };
        if (!state.next.empty()) check(state.next);
        for (const auto& transition : state.transitions) check(transition.state);
    }

    AnimatorController _controller;
    std::vector<const Outline*> _stateLines;
};

}  // namespace

// Holds the first value before the first key and the last value after the last. Between them,
// linear keys `0=1 0.2=3` give 2 at 0.1. The next key is strictly later than `time` and the one
// before it is not, so the stretch never has zero length.
Vec4 AnimationTrack::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

Asset<AnimatorController> AnimatorController::Load(const AssetSource& source) {
    return Parse(source.Bytes(), source.entry);
}

Asset<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view file) {
    return std::make_shared<AnimatorController>(Reader().Read(Outline::Parse(text, file)));
}

// The result points into `states`, so it is good only while the controller lives and that list is
// unchanged.
const AnimationState* AnimatorController::Find(std::string_view name, int layer) const {
    const auto found = std::ranges::find_if(
        states, [&](const AnimationState& state) { return state.name == name && (layer < 0 || state.layer == layer); });
    return found == states.end() ? nullptr : &*found;
}

const AnimationState* AnimatorController::FirstOf(int layer) const {
    const auto found = std::ranges::find(states, layer, &AnimationState::layer);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace nuvora
