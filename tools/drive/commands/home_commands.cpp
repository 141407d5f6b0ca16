// The guides, counted lives, the level path and the notifications.

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "drive/command.h"
#include "foundation/ui/ui_manager.h"
#include "platform/host.h"
#include "shell/guides/unlock_manager.h"
#include "shell/home/home_container.h"
#include "shell/home/home_level_item.h"
#include "shell/home/home_view.h"
#include "standins/notification_stand_in.h"

namespace nuvora {
namespace {

// Opens guide views, sets lives and level, returns to the home screen, and reports what the level
// path and the notification schedule hold. The commands call the game's own controllers directly
// and then step the session, so that the next script line sees the result. The probes read live
// state whenever they are asked; those for the path need a home view to exist. An attribute is
// named by the line's second word, which is joined to a fixed prefix and must match a guide id.
GuideId AttributeOf(const Outline& line) {
    const auto id = ParseEnum<GuideId>("Attribute" + line.Word(2));
    if (!id) line.Fail("there is no such attribute");
    return *id;
}

const Command kAttribute("attribute", [](Session& session, const Outline& line) {
    // A first word other than "unlock" shows the guide view.
    const bool unlock = line.Word(1) == "unlock";
    (unlock ? UnlockManager::ShowAttributeUnlockView : UnlockManager::ShowAttributeGuideView)(AttributeOf(line));
    session.Step();
});

const Command kCountLives("count-lives", [](Session& session, const Outline& line) {
    PlayerDataController& player = PlayerDataController::Instance();
    player.SetInfinite(false);
    // The amount is the difference between the present and the wanted count: with 5 lives and 2
    // wanted it is 3, and with 3 lives and 5 wanted it is -2.
    player.ChangeLife(false, player.CurEnergy() - RoundToInt(NumberAt(line, 1)));
    session.Step();
});

const Command kGoHome("go-home", [](Session& session, const Outline&) {
    GamePlayController::Instance().BackToHome("debug");
    session.Step();
});

const Command kJumpTo("jump-to", [](Session& session, const Outline& line) {
    // Scripts count levels from 1 and the controller from 0. The home container updates after
    // this, so that it picks up the new level.
    GameDataController::Instance().DebugSetLevel(RoundToInt(NumberAt(line, 1)) - 1);
    UIManager::Instance().GetHomeView()->GetHomeContainer()->UpdateLevel();
    session.Step();
});

std::vector<Ref<HomeLevelItem>> PathDots() {
    return UIManager::Instance().GetHomeView()->GetNode().GetAllInChildren<HomeLevelItem>();
}

std::string PathRange() {
    // Takes the first and last dot in node order without comparing levels, so it needs at least
    // one dot.
    const auto dots = PathDots();
    return fmt::format("{}..{}", dots.front()->Level(), dots.back()->Level());
}

const std::vector<Notification>& Scheduled() {
    // The cast to a reference throws std::bad_cast if the host holds some other notification
    // manager.
    return dynamic_cast<NotificationStandIn&>(Host::Get<NotificationManager>()).Scheduled();
}

std::string NotificationTimes() {
    std::string times;
    // Each time ends in a semicolon, as in "03-02 10:00;03-03 10:00;", and an empty schedule gives
    // an empty string.
    for (const Notification& notification : Scheduled()) times += notification.deliveryTime.Format("MM-dd HH:mm;");
    return times;
}

const Probe kProbes[] = {
    {"lives", [] { return PlayerDataController::Instance().CurEnergy(); }},
    {"path", PathRange},
    {"path-dots", [] { return PathDots().size(); }},
    {"notifications", [] { return Scheduled().size(); }},
    {"may-notify", [] { return Host::Get<NotificationManager>().Permission() == NotificationPermission::Allowed; }},
    {"notification-times", NotificationTimes},
};

}  // namespace
}  // namespace nuvora
