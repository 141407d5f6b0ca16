/*
 * Wires an entry's button and answers whether its activity is unlocked.
 */
#include "foundation/ui/entry_base.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {

NV_REGISTER(EntryBase)

void EntryBase::OnAwake() {
    if (!_clickBtn) _clickBtn = GetNode().GetInChildren<Button>();
    // With no button found, the entry still works but hears no clicks.
    if (_clickBtn) _clickBtn->Clicked.Add(this, &EntryBase::OnButtonClicked);
}

bool EntryBase::IsUnlocked() const { return UnlockManager::Instance().IsActivityUnlocked(activityId); }

}  // namespace nuvora
