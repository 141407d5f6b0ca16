// The live activities.

#include <fmt/format.h>

#include "drive/command.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/framework/activity_reward_tip_view.h"
#include "liveops/framework/activity_string_tip_view.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/winstreak/win_streak_activity.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace nuvora {
namespace {

// Gives one name:state pair for each open activity, with spaces between, and an empty text when
// none is open.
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
    // The getter is a pointer to a member function, so `std::invoke` can call it on whichever
    // activity type was asked for.
    const auto activity = ActivityController::Instance().TryGetOpenedActivity<Kind>(/*withLocked=*/true);
    return activity ? std::invoke(getter, *activity) : -1;
}

const Probe kActivities("activities", OpenActivities);
// The -1 tells "no such activity" apart from a streak that stands at 0.
const Probe kStreak("streak", [] { return Read<WinStreakActivity>(&WinStreakActivity::Progress); });
const Probe kPinataTask("pinata-task", [] { return Read<PinataActivity>(&PinataActivity::CurrentTaskIndex); });
const Probe kPinataWins("pinata-wins", [] { return Read<PinataActivity>(&PinataActivity::WinStreakProgress); });

/// Tells the activities of wins that nobody played.
const Command kCountWins("count-wins", [](Session&, const Outline& line) {
    // `count-wins 3` reports three wins in a row with no frame between them. Zero or a negative
    // number reports none.
    for (int left = RoundToInt(NumberAt(line, 1)); left > 0; --left) ActivityController::Instance().OnPassLevel();
});

// Takes no number: each line reports one loss.
const Command kCountLoss("count-loss",
                         [](Session&, const Outline&) { ActivityController::Instance().OnLevelFailed(); });

/// Replaces an event of the local server by one that runs for a year with the line's rewards.
const Command kLiveEvent("live-event", [](Session&, const Outline& line) {
    // Doubled braces come out of fmt as single ones. The rewards go in without quotes because they
    // are JSON already. The 8760 hours are 365 days of 24.
    const std::string plan = fmt::format(
        R"({{"event_id": "{}", "first_start": "2026-01-05", "play_hours": 8760, "summary_hours": 1, "reward_config": {}}})",
        line.Word(1), ToJsonText(line.Get<json::Tree>("rewards")));
    // The id is also the file's name, so a second line with the same id overwrites the first. This
    // only writes the file and runs no frame.
    Files::Write(DataFolder::Path() / "server" / "events" / (line.Word(1) + ".json"), plan);
});

const Command kBubble("bubble", [](Session& session, const Outline& line) {
    // The script writes positions in hundredths: 150 becomes 1.5 for the view.
    const Vec2 at = line.Get<Vec2>("at") / 100.f;
    // A line with `text` shows that text, and its rewards, if it has some, are not read.
    if (line.Field("text")) {
        ActivityStringTipView::Show(line.Get<std::string>("text"), at, "script");
    } else {
        const RewardPairs rewards = ToRewardPairs(line.Get<std::vector<CommonRewardConfig>>("rewards"));
        ActivityRewardTipView::Show(rewards, at, "script", 0, line.Get("beside", false));
    }
    // Lets the game run on before the script's next line looks at the bubble.
    session.Step();
});

}  // namespace
}  // namespace nuvora
