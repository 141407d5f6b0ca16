/// Opens and closes the live activities.
#pragma once

#include "foundation/core/singleton.h"

namespace nuvora {

// TODO: only what the level needs.
class ActivityController final : public Singleton<ActivityController> {
public:
    void OnStartLevel() {}
    void OnPassLevel() {}
    void OnLevelFailed() {}
    bool HasGoldPass() const { return false; }
    void OnBackToHome() {}
    void SaveData() {}
    void CheckActivity() {}
};

}  // namespace nuvora
