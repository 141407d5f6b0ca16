// Plays on from level to level by taps alone, as someone would who wants to get ahead and buys nothing.

#include <set>

#include "base/strings.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "drive/board_hand.h"
#include "drive/command.h"
#include "drive/sight.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// In the order of preference.
constexpr const char* kWaysOn[] = {"BtnCloseAd",
                                   "BtnBoxRewardsNormal",
                                   "BtnLevelCoinsNormal",
                                   "Retry",
                                   "ReceiveBtn",
                                   "ContinueBtn",
                                   "Continue",
                                   "Claim",
                                   "BtnOK",
                                   "OkBtn",
                                   "RefuseBtn",
                                   "BtnClose",
                                   "CloseBtn"};
constexpr double kPause = 0.5;
constexpr double kLongestLevel = 1500;

std::set<std::string> viewsMet;

bool NoPopup() { return ViewUtils::GetPopupAndTopCount() == 0; }

/// Whatever has no button, such as the egg, goes on at a tap in the middle.
void GetPast(Session& session) {
    std::optional<Vec2> point;
    for (const char* way : kWaysOn) {
        if (!point) point = Sight::TapPoint(way);
    }
    if (point || !NoPopup()) session.Tap(point.value_or(Vec2(0)));
    session.Wait(kPause);
}

/// Waits a little, since the home screen's popups come one after another.
bool AtHomeInPeace(Session& session) {
    const auto peace = [] { return UIManager::Instance().IsInHome() && NoPopup() && Sight::TapPoint("PlayBtn"); };
    return peace() && !session.WaitUntil([&] { return !peace(); }, 2);
}

const Command kPlayTo("play-to", [](Session& session, const Outline& line) {
    EventUtil::Subscribe(Events::PopUpViewOpened, nullptr,
                         [](const Ref<Node>& view) { viewsMet.insert(view->Name()); });
    const auto level = [] { return PlayerDataController::Instance().CurrentLevel(); };
    BoardHand hand(session);
    // A level that takes longer than this holds something that nobody gets past.
    double end = Time::Real() + kLongestLevel;
    for (int reached = level(); Time::Real() < end;) {
        if (AtHomeInPeace(session)) {
            if (level() >= NumberAt(line, 1)) return;
            session.Tap(*Sight::TapPoint("PlayBtn"));
        }
        const bool boardIsOpen = GamePlayController::Instance().Status() == GameStatus::Ongoing &&
                                 (Sight::TapPoint("BtnPause") || level() == 1);
        if (!boardIsOpen || !hand.TakeBest()) GetPast(session);
        if (level() != reached) {
            reached = level();
            end = Time::Real() + kLongestLevel;
        }
    }
    line.Fail(fmt::format("stuck at level {}", level()));
});

const Probe kViewsMet("views-met", [] { return Join({viewsMet.begin(), viewsMet.end()}, " "); });

}  // namespace
}  // namespace nuvora
