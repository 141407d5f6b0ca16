/// Knows which features are unlocked and which guides have been shown.
#pragma once

#include "foundation/core/singleton.h"

namespace nuvora {

enum class EnumRewardItem;

// TODO: only what the level needs.
class UnlockManager final : public Singleton<UnlockManager> {
public:
    void RefreshUnlockLevels() {}
    bool IsToolUnlocked(EnumRewardItem) const { return true; }
    int GetToolUnlockLevel(EnumRewardItem) const { return 0; }
    void ShowToolUnlockView(EnumRewardItem) {}
    void TryToShowFirstLevelGuide() {}
    /// The player is on the first level and has not been through its guide.
    bool IsFirstLevelGuideDue() const { return false; }
};

}  // namespace nuvora
