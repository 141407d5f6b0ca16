/// Plays the states of a controller by name. Each layer begins in its first state, and goes back to it after the node
/// has been hidden; switching only the animator off holds it where it is.
#pragma once

#include <map>
#include <string>

#include "engine/animation/clip_player.h"

namespace nuvora {

class Animator final : public ClipPlayer {
public:
    static constexpr int kAnyLayer = -1;

    /// Always starts anew, at the given fraction of the state's length.
    void Play(std::string_view state, int layer = kAnyLayer, float normalizedTime = 0);
    /// -1 for an unknown name.
    int LayerIndex(std::string_view name) const;

    int Integer(const std::string& parameter) const;
    void SetInteger(const std::string& parameter, int value);

    /// Puts every animated property back to its resting value and every layer back to its start.
    void Rebind();

private:
    void OnAnimate() override;
    void OnDisable() override;
    void OnLayerIdle(int layer) override;
    void OnStateEnd(const AnimationState& state) override;

    void Start(const AnimationState& state, float time = 0);
    void FollowTransitions(int layer);

    std::map<std::string, int> _integers;

    NV_COMPONENT(Animator, ClipPlayer)
};

}  // namespace nuvora
