/// Plays a cut-out character: the images below its node are the limbs, and its controller's states are the clips.
/// Unlike an animator, it blends from clip to clip, lets limbs that a clip leaves out return to rest, and is told by
/// its caller what loops and what follows.
#pragma once

#include <deque>
#include <string>

#include "base/math.h"
#include "engine/animation/clip_player.h"

namespace nuvora {

class Skeleton final : public ClipPlayer {
public:
    /// Replaces the present clip and the queue. `onComplete` runs once, when the clip first reaches its end, unless the
    /// clip is replaced before that or `owner` is gone.
    void Play(std::string_view clip, bool loop, const Ref<Object>& owner = nullptr, Action onComplete = {});
    /// Plays after the clips before it; a looping one gives way at the end of its lap.
    void Queue(std::string_view clip, bool loop, const Ref<Object>& owner = nullptr, Action onComplete = {});

    /// Multiplies the colour of every limb.
    Color Tint() const { return _color; }
    void SetTint(Color tint);

    void OnFieldsChanged() override;
    void Validate() const override;

private:
    struct Request {
        std::string clip;
        bool loop = false;
        Action onComplete;
    };

    void OnWake() override;
    void OnLayerIdle(int layer) override;
    void OnStateEnd(const AnimationState& state) override;
    void StartNext();

    /// What plays until the first call; without it the rig stands as its template has it.
    std::string _clip;
    bool _loop = true;
    /// Seconds of blending between two clips, unless the second has its own `blend`.
    float _mix = 0.12f;
    Color _color;

    std::deque<Request> _queue;
    Action _onComplete;

    NV_COMPONENT(Skeleton, ClipPlayer, _clip, _loop, _mix, _color)
};

}  // namespace nuvora
