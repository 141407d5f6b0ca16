/// The "+N" that pops up at the player's rank badge.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class Text;

class TokenLeaderboardCollectTokenAnim final : public Component {
public:
    /// The clip completes it; without an animator nothing does.
    void Play(int tokenCount, Action completeAction);

private:
    // Events of the clip.
    void OnSingleItemArrived();
    void OnAnimEnd();

    Ref<Text> _count;
    OptionalRef<Animator> _animator;
    Action _onComplete;

    NV_COMPONENT(TokenLeaderboardCollectTokenAnim, Component, _count, _animator, OnSingleItemArrived, OnAnimEnd)
};

}  // namespace nuvora
