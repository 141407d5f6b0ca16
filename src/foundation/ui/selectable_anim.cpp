/*
 * `mIsPress` stays set, so sliding back on dips the control again, and a release outside plays
 * nothing.
 */
#include "foundation/ui/selectable_anim.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(SelectableAnim)

void SelectableAnim::OnPointerExit(const PointerEvent&) {
    if (!mIsPress || !mIsEnable || !mIsStay) return;
    mIsStay = false;
    UpAnim();
}

}  // namespace nuvora
