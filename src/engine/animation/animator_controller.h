/// Named states, each a clip of keyed tracks and events, in one or more layers. docs/engine/motion.md has the format.
#pragma once

#include <string>
#include <vector>

#include "base/outline.h"
#include "engine/assets/asset.h"
#include "engine/tween/ease.h"

namespace nuvora {

/// One property of one node. All tracks of a layer that key it share the channel.
struct AnimationChannel {
    std::string path;
    std::string property;
    int layer = 0;
    /// The first line that keys it.
    Outline line;
};

struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// Of the stretch that ends at this key.
        Ease ease = Ease::Linear;
    };

    size_t channel = 0;
    /// In order of time, and never empty.
    std::vector<Key> keys;

    Vec4 Sample(float time) const;
};

/// Calls a listed method of the components on the player's node.
struct AnimationEvent {
    float time = 0;
    std::string method;
    /// Null without one.
    json::Tree argument;
    Outline line;
};

struct AnimationState {
    /// Leaves for another state as soon as an integer parameter has this value.
    struct Transition {
        std::string parameter;
        int value = 0;
        std::string state;
    };

    std::string name;
    int layer = 0;
    /// Unless given, the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// The state that follows at the end.
    std::string next;
    /// Seconds over which the pose at entry gives way to this clip's.
    float blend = 0;
    /// Puts the layer's channels that this state does not key back to their resting values.
    bool reset = false;
    NV_RECORD(AnimationState, length, loop, next, blend, reset)

public:
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
    std::vector<Transition> transitions;
};

struct AnimatorController {
    static constexpr std::string_view kFolder = "Animations", kExtension = ".controller";

    static Asset<AnimatorController> Load(const AssetSource& source);
    /// Throws `ContentError`.
    static Asset<AnimatorController> Parse(std::string_view text, std::string_view file);

    /// The first is the unnamed base layer.
    std::vector<std::string> layers{""};
    std::vector<AnimationState> states;
    std::vector<AnimationChannel> channels;

    /// Null when there is none. A negative layer means any.
    const AnimationState* Find(std::string_view name, int layer = -1) const;
    /// The state that a layer starts in, which is its first; null for an empty layer.
    const AnimationState* FirstOf(int layer) const;
};

/// A ".anim" entry is a controller with a single state.
using AnimationClip = AnimatorController;

}  // namespace nuvora
