/// Reminds a player who stays away: at noon on three days running, then three days of quiet, five times over.
#pragma once

#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

struct PushInfo {
    int id = 0;
    std::string title;
    std::string content;

    NV_RECORD(PushInfo, id, title, content)
};

struct PushConfig {
    std::vector<PushInfo> PushInfos;

    NV_RECORD(PushConfig, PushInfos)
};

class ScrewNotificationController final {
public:
    /// Schedules the whole series; each time the game goes to the background.
    static void ProcessNotification();
    /// Asks for the permission to post, once, when the second level has been won.
    static void TryRequestAfterLevelSuccess();
};

}  // namespace nuvora
