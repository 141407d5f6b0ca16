// The live activities.

#include <fmt/format.h>

#include "drive/command.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/winstreak/win_streak_activity.h"

namespace nuvora {
namespace {

std::string OpenActivities() {
    std::vector<std::string> names;
    for (const auto& opened : ActivityController::Instance().OpenedActivities()) {
        names.push_back(fmt::format("{}:{}", opened.second->ActivityName(), EnumName(opened.second->States())));
    }
    return fmt::format("{}", fmt::join(names, " "));
}

/// -1 while no such activity is open.
template <class Kind, class Getter>
int Read(Getter getter) {
    const auto activity = ActivityController::Instance().TryGetOpenedActivity<Kind>(/*withLocked=*/true);
    return activity ? std::invoke(getter, *activity) : -1;
}

const Probe kActivities("activities", OpenActivities);
const Probe kStreak("streak", [] { return Read<WinStreakActivity>(&WinStreakActivity::Progress); });
const Probe kPinataTask("pinata-task", [] { return Read<PinataActivity>(&PinataActivity::CurrentTaskIndex); });
const Probe kPinataWins("pinata-wins", [] { return Read<PinataActivity>(&PinataActivity::WinStreakProgress); });

/// Tells the activities of wins that nobody played.
const Command kCountWins("count-wins", [](Session&, const Outline& line) {
    for (int left = RoundToInt(NumberAt(line, 1)); left > 0; --left) ActivityController::Instance().OnPassLevel();
});

}  // namespace
}  // namespace nuvora
