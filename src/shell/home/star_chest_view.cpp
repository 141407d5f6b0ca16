/*
 * Draws the chest's progress and reports the page when it opens, then reports either click with
 * the same origin. Playing closes the popup and starts a level only if the player has a life.
 */
#include "shell/home/star_chest_view.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/star_chest_controller.h"
#include "shell/level_popups/level_popup_steps.h"

namespace nuvora {
namespace {

constexpr Vec2 kBarSize{532, 52};

}  // namespace

NV_REGISTER(StarChestView)

void StarChestView::InitView() {
    const StarChestController& chest = StarChestController::Instance();
    chest.PlayersProgress().Draw(*_rtfProgress, kBarSize, *_tmpProgress);
    // The controller goes along as the tracking context, which names the activity.
    BehaviorTrackerUtil::Instance().ShowActivityPage(_from, "home", chest);
}

void StarChestView::AddButtonListener() {
    _btnClose->Clicked.Add(this, &StarChestView::OnCloseClicked);
    _btnPlay->Clicked.Add(this, &StarChestView::OnPlayClicked);
}

void StarChestView::OnCloseClicked() {
    ReportClick("close_page");
    Close();
}

void StarChestView::OnPlayClicked() {
    // Closing comes before the check for a life, so neither the level nor the out-of-life notice
    // finds this popup open.
    Close();
    ReportClick("play");
    if (!LevelPopupSteps::HasLife()) return LevelPopupSteps::ShowOutOfLife();
    GamePlayController::TrueStartGame(_viewName);
}

void StarChestView::ReportClick(const std::string& action) const {
    BehaviorTrackerUtil::Instance().ClickActivityPage(action, _from, "home", StarChestController::Instance());
}

}  // namespace nuvora
