/*
 * Plays clips on layer 0 from a queue of requests, while each further layer starts its own first
 * state. `StartNext` takes one request at a time, when the layer is idle or finished, when `Play`
 * demands it, or at the end of a clip or lap.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/animator_controller.h"
#include "engine/render/graphic.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Skeleton)

void Skeleton::Play(std::string_view clip, bool loop, const Ref<Object>& owner, Action onComplete) {
    _queue.clear();
    Queue(clip, loop, owner, std::move(onComplete));
    // If the layer was idle or finished, `Queue` has already started the clip, and this finds the
    // queue empty.
    StartNext();
}

void Skeleton::Queue(std::string_view clip, bool loop, const Ref<Object>& owner, Action onComplete) {
    _queue.push_back(
        {std::string(clip), loop, onComplete ? Action(WhileAlive(owner, std::move(onComplete))) : Action()});
    if (!StateOf(0) || Finished()) StartNext();
}

void Skeleton::SetTint(Color tint) {
    _color = tint;
    OnFieldsChanged();
}

void Skeleton::OnFieldsChanged() {
    for (const Ref<Graphic>& limb : GetNode().GetAllInChildren<Graphic>()) limb->SetTint(_color);
}

void Skeleton::Validate() const {
    ClipPlayer::Validate();
    if (!_clip.empty() && !HasState(_clip)) throw std::runtime_error("the skeleton's controller has no state " + _clip);
}

void Skeleton::OnWake() {
    if (_color != Color::White()) OnFieldsChanged();
}

void Skeleton::OnLayerIdle(int layer) {
    if (layer == 0 && !_clip.empty()) Play(_clip, _loop);
    // Further layers, such as blinking, run by themselves.
    const AnimationState* first = layer > 0 ? Controller()->FirstOf(layer) : nullptr;
    if (first) Enter(*first, {.loop = first->loop});
}

void Skeleton::OnStateEnd(const AnimationState& state) {
    if (state.layer != 0) return;
    // Taken out first, because `StartNext` stores the next clip's action in the same member. It is
    // called last, so that a clip it plays replaces the one just begun.
    const Action onComplete = std::exchange(_onComplete, {});
    StartNext();
    if (onComplete) onComplete();
}

void Skeleton::StartNext() {
    if (_queue.empty()) return;
    Request request = std::move(_queue.front());
    _queue.pop_front();
    const AnimationState* state = Require(request.clip, 0);
    // An unknown clip is dropped together with its action, and the layer stays as it is.
    if (!state) return;
    _onComplete = std::move(request.onComplete);
    const float blend = !StateOf(0) ? 0 : state->blend > 0 ? state->blend : _mix;
    Enter(*state, {.loop = request.loop, .blend = blend, .reset = true});
}

}  // namespace nuvora
