/// What `Animator` and `Skeleton` share: plays one state of a controller on each layer, poses the nodes below its own
/// and fires the states' events, whether or not anything is drawn.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {

class AnimatedProperty;
struct AnimationEvent;
struct AnimationState;
struct AnimatorController;

class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    const Asset<AnimatorController>& Controller() const { return _controller; }
    void SetController(Asset<AnimatorController> controller);

    /// 0 holds the present pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool HasState(std::string_view state) const;
    /// In seconds; 0 for an unknown state.
    float Length(std::string_view state) const;
    /// Empty while the layer plays nothing.
    std::string_view CurrentState(int layer = 0) const;
    /// True once the layer's state has reached its end and stays there.
    bool Finished(int layer = 0) const;

    /// Reports tracks without a target and events without a receiver.
    void Validate() const override;

protected:
    struct Entry {
        bool loop = false;
        float blend = 0;
        bool reset = false;
    };

    /// Logs an error and gives null for an unknown state.
    const AnimationState* Require(std::string_view state, int layer) const;
    const AnimationState* StateOf(int layer) const;
    /// Starts a state and, while running, shows its pose at once.
    void Enter(const AnimationState& state, Entry entry, float time = 0);
    /// Forgets what every layer was playing.
    void StopAll();
    void ShowRestPose();

    /// A layer that plays nothing is about to be advanced.
    virtual void OnLayerIdle(int layer) = 0;
    /// The state has reached its end; a looping one does so on every lap.
    virtual void OnStateEnd(const AnimationState& state) = 0;

    void OnAnimate() override;
    void OnFirstFrame() override;

private:
    struct Layer;

    void Bind();
    void Advance(int index, float seconds);
    /// False when a receiver has started another state or stopped this player.
    bool FireEvents(int index);
    void Fire(const AnimationEvent& event);
    void Pose(int index);

    Asset<AnimatorController> _controller;
    float _speed = 1;
    bool _realTime = false;
    std::vector<Layer> _layers;
    std::vector<AnimatedProperty> _properties;
    /// Counts entries, so that a state that was entered anew is told from one that plays on.
    int _entries = 0;

    NV_COMPONENT(ClipPlayer, Component, _controller, _speed, _realTime)
};

}  // namespace nuvora
