/// The warning, on the popups that end a level, that the streak is about to be lost.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class Skeleton;

class WinStreakFailItem final : public Component {
public:
    /// It holds its first frame until this is called.
    void Play();

private:
    void OnWake() override;
    /// An event of its clip. The last character is not part of the name: "0" plays once, anything else loops.
    void PlaySkeletonAni(const std::string& clipAndLoop);

    Ref<Animator> _animator;
    Ref<Skeleton> _skeleton;
    bool _isPlaying = false;

    NV_COMPONENT(WinStreakFailItem, Component, _animator, _skeleton, PlaySkeletonAni)
};

}  // namespace nuvora
