#include "liveops/winstreak/win_streak_fail_item.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(WinStreakFailItem)

// On a hidden page it wakes only after it was told to play.
void WinStreakFailItem::OnWake() { _animator->SetSpeed(_isPlaying ? 1 : 0); }

void WinStreakFailItem::Play() {
    _isPlaying = true;
    _animator->SetSpeed(1);
}

void WinStreakFailItem::PlaySkeletonAni(const std::string& clipAndLoop) {
    if (!clipAndLoop.empty()) _skeleton->Play(clipAndLoop.substr(0, clipAndLoop.size() - 1), clipAndLoop.back() != '0');
}

}  // namespace nuvora
