/*
 * Lists the toggles that joined and switches off all but the chosen one.
 */
#include "engine/ui/toggle_group.h"

#include "engine/scene/register.h"
#include "engine/ui/toggle.h"

namespace nuvora {

NV_REGISTER(ToggleGroup)

void ToggleGroup::Join(Toggle& toggle) {
    // Joining twice leaves one entry, and dead references go too.
    std::erase_if(_toggles, [&](const Ref<Toggle>& other) { return !other || other == &toggle; });
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::SwitchOthersOff(const Toggle& chosen, bool notify) {
    // Walks a copy, since a listener may join a toggle and change the list.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        // A toggle that moved to another group is still listed here, so its current group decides.
        if (!toggle || toggle == &chosen || toggle->Group() != this) continue;
        notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
}

}  // namespace nuvora
