/*
 * Takes the selection whenever the pointer enters or leaves and notes which side it is on; losing
 * the selection runs `closeAction` only from outside.
 */
#include "shell/home/click_out_side_close.h"

#include "engine/input/selection.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(ClickOutSideClose)

void ClickOutSideClose::SelectSelf(bool mouseIsInside) {
    _mouseIsInside = mouseIsInside;
    Selection::Set(&GetNode());
}

void ClickOutSideClose::OnDeselect() {
    if (!_mouseIsInside && closeAction) closeAction();
}

}  // namespace nuvora
