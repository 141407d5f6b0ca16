/*
 * Plays the same clip either way; speed 0 holds it where it starts.
 */
#include "board/world/clock.h"

#include "engine/animation/animator.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Clock)

void Clock::Run(float speed) {
    _animator->SetSpeed(speed);
    _animator->Play("shizhong_dh");
}

}  // namespace nuvora
