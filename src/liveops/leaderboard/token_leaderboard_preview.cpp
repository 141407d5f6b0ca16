/*
 * Fills the popup from the player's current tier and sends both buttons through `Leave`, which
 * differs only in the action it runs afterwards. Those actions are stored after opening, so they
 * are read at the click and not when the listeners are added.
 */
#include "liveops/leaderboard/token_leaderboard_preview.h"

#include "ads/game/ad_reward_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/localisation/localization_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_sprites.h"

namespace nuvora {

NV_REGISTER(TokenLeaderboardPreview)

void TokenLeaderboardPreview::Show(Activity activity, Action closeAction, Action continueAction, std::string from) {
    const auto view = Open<TokenLeaderboardPreview>(std::move(activity), false);
    // If nothing opened, neither action is stored or run.
    if (!view) return;
    view->_onCloseAction = std::move(closeAction);
    view->_onContinueAction = std::move(continueAction);
    view->_from = std::move(from);
}

void TokenLeaderboardPreview::ShowAtHome(const Activity& activity, std::string from) {
    const auto play = [activity] {
        // Checked at the click, since the event may end while the popup is open. The captured
        // pointer keeps the activity alive until then.
        if (activity->States() == TypeOfActivityStates::Ongoing) GamePlayController::TrueStartGame("token_leaderboard");
    };
    Show(activity, {}, play, std::move(from));
}

void TokenLeaderboardPreview::AddButtonListener() {
    _closeBtn->Clicked.Add(this, [this] { Leave(_onCloseAction); });
    _continueBtn->Clicked.Add(this, [this] { Leave(_onContinueAction); });
}

void TokenLeaderboardPreview::OnStart() {
    _activity->OnLeaderboardPreviewShowed();
    ReportShown("start");
}

void TokenLeaderboardPreview::InitView() {
    AdRewardController::Instance().HideBanner();
    const TokenLeaderboardLeagueTierModel* tier = _activity->CurrentLeagueTierModel();
    // Without a tier, the trophy and texts stay as the template has them.
    if (!tier) return;
    _trophy->SetSprite(LeaderboardSprite("Rank_Tier_{0}", tier->trophy_id));
    SceneObjectExtension::SetLocalText(_title, tier->rank_name);
    SceneObjectExtension::SetLocalText(
        _desc, "Welcome to the {0}! When the event ends, the top players climb up — the rest drop down.",
        "<color=#FFE65A>" + Localize(tier->rank_name) + "</color>");
}

// Takes the action by value, so it outlasts the view's own copy when `Close` runs. The check at
// the top lets only the first of several clicks report and act.
void TokenLeaderboardPreview::Leave(Action then) {
    if (IsClosed()) return;
    ReportClick("close_page", "start");
    // An event that ended behind the popup is closed here, before the follow-up action runs.
    if (_activity->States() != TypeOfActivityStates::Ongoing) _activity->TryCloseActivity();
    Close();
    if (then) then();
}

}  // namespace nuvora
