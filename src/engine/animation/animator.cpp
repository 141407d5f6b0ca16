/*
 * Runs a controller's states, layer by layer, on top of ClipPlayer. Integer parameters pick the
 * transitions, an idle layer starts its first state, and a finished state hands over to its next
 * one.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Animator)

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // normalizedTime is a fraction of the state's length: 0.25 of a 2 second state starts it at
    // 0.5 seconds.
    if (const AnimationState* found = Require(state, layer)) Start(*found, found->length * normalizedTime);
}

int Animator::LayerIndex(std::string_view name) const {
    if (!Controller()) return -1;
    const auto& layers = Controller()->layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

int Animator::Integer(const std::string& parameter) const {
    const auto found = _integers.find(parameter);
    // A parameter that was never set counts as 0, so a transition that waits for 0 can fire
    // without any SetInteger.
    return found == _integers.end() ? 0 : found->second;
}

void Animator::SetInteger(const std::string& parameter, int value) { _integers[parameter] = value; }

void Animator::Rebind() {
    StopAll();
    ShowRestPose();
    _integers.clear();
}

void Animator::OnAnimate() {
    // Transitions go before the clips, so a parameter change takes effect in this same update.
    for (int layer = 0; Controller() && layer < std::ssize(Controller()->layers); ++layer) FollowTransitions(layer);
    ClipPlayer::OnAnimate();
}

void Animator::OnDisable() {
    // Playback stops only when the node itself is no longer active in the tree; disabling just
    // this component leaves the clips as they are.
    if (!GetNode().ActiveInTree()) StopAll();
}

void Animator::OnLayerIdle(int layer) {
    if (const AnimationState* first = Controller()->FirstOf(layer)) Start(*first);
}

void Animator::OnStateEnd(const AnimationState& state) {
    if (!state.next.empty()) Play(state.next, state.layer);
}

void Animator::Start(const AnimationState& state, float time) {
    Enter(state, {state.loop, state.blend, state.reset}, time);
}

void Animator::FollowTransitions(int layer) {
    const AnimationState* state = StateOf(layer);
    if (!state) return;
    for (const auto& transition : state->transitions) {
        // The first matching transition in the list wins, and the others are not looked at in this
        // pass.
        if (Integer(transition.parameter) == transition.value) return Play(transition.state, layer);
    }
}

}  // namespace nuvora
