/*
 * Passes a click on as `Clicked` while input is accepted.
 */
#include "engine/ui/button.h"

#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Button)

void Button::OnClick(const PointerEvent&) {
    if (AcceptsInput()) Clicked.Raise();
}

}  // namespace nuvora
