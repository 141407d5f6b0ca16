#include "board/attributes/lock_attribute.h"

#include "board/data/game_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(LockAttribute)

void LockAttribute::Unlock() {
    if (std::exchange(_isLock, false)) _ani->Play("Unlock");
}

int LockAttribute::CompareTo(const LockAttribute* other) const {
    return other ? (unlockOrder > other->unlockOrder) - (unlockOrder < other->unlockOrder) : 1;
}

// The hammer has taken its screw; no key is to be spent on it.
void LockAttribute::OnScrewCollected(int, int id) {
    if (IsMyScrew(id)) std::erase(GameDataController::Instance().LockQueue(), Ref(this));
}

}  // namespace nuvora
