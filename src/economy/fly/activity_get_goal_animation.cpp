/*
 * Runs the caller's action when the icon's flight ends, then destroys the icon's node.
 */
#include "economy/fly/activity_get_goal_animation.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(ActivityGetGoalAnimation)

void ActivityGetGoalAnimation::OnComplete() {
    if (_onComplete) _onComplete();
    Destroy(GetNode());
}

}  // namespace nuvora
