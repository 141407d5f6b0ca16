/*
 * Hands the level label a function instead of a finished string, which joins the localised "Lv."
 * to the unlock level.
 */
#include "board/flow/tool_lock_button.h"

#include "engine/scene/register.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/localisation/localization_custom_text.h"

namespace nuvora {

NV_REGISTER(ToolLockButton)

void ToolLockButton::Init(int unlockLevel) {
    _txtLevel->Init([unlockLevel] { return Localize("Lv.") + std::to_string(unlockLevel); });
}

}  // namespace nuvora
