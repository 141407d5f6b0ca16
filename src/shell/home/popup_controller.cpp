/*
 * Gives automatic popups their turns and keeps the home screen's click mask up to date. TryToPopup
 * walks the candidates in the order of TypeOfPopup: a true answer ends the turn, a false one lets
 * the next candidate try. A level and the home screen have candidates of their own, and mail is
 * asked in both. Closing a popup checks the mask again and asks for another turn through
 * GameActionCenter.
 */
#include "shell/home/popup_controller.h"

#include <utility>

#include "board/data/game_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/world/game_action_center.h"
#include "economy/shop/remove_ads_views.h"
#include "engine/scene/scene.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/view_utils.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_preview.h"
#include "liveops/pinata/pinata_activity.h"
#include "liveops/pinata/pinata_entry.h"
#include "shell/guides/unlock_manager.h"
#include "shell/home/home_view.h"
#include "shell/mail/mail_controller.h"

namespace nuvora {
namespace {

bool IsInLevel() { return GamePlayController::Instance().IsInGame(); }

// Without a home screen the answer is false, and then neither popups nor the mask come up.
bool IsOnHomeTab() {
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    return home && home->IsInHome();
}

bool IsScreenFree() { return ViewUtils::GetPopupAndTopCount() == 0 && IsOnHomeTab(); }

bool ShowAttributePopup(void (*show)(GuideId)) {
    const GuideId id = UnlockManager::Instance().GetFirstUnlockGuideId();
    if (id == GuideId::None) return false;
    show(id);
    return true;
}

// An attempt is told apart by its object, which is remembered before the notice opens. A second
// turn in the same attempt gets false, so the search moves on.
bool ShowOncePerAttempt(std::string_view notice, Ref<Object>& lastAttempt) {
    const Ref<Object> attempt = GamePlayController::Instance().Attempt();
    if (!attempt || attempt == lastAttempt) return false;
    lastAttempt = attempt;
    UIManager::Instance().OpenUI(notice);
    return true;
}

std::shared_ptr<PinataActivity> OpenPinata() {
    return ActivityController::Instance().TryGetOpenedActivity<PinataActivity>();
}

bool TryToPopupPreview(TypeOfActivity type) {
    const auto activity = ActivityController::Instance().TryGetOpenedActivity(type);
    return activity && activity->TryToPopupPreview();
}

bool TryToShowLeaguePreview() {
    const auto league = TokenLeaderboardActivity::Opened();
    if (!league || !league->TryToPopupPreview()) return false;
    TokenLeaderboardPreview::ShowAtHome(league, "auto");
    return true;
}

bool TryToShowLeagueEnd() {
    const auto league = TokenLeaderboardActivity::Opened();
    return league && league->TryToPopupEndView();
}

bool TryToShowAtHome(TypeOfPopup type) {
    switch (type) {
        case TypeOfPopup::PinataView:
            return OpenPinata() && OpenPinata()->TryToPopupRewardClaim(PinataActivity::TrackingFromGameEnd);

        case TypeOfPopup::NoAdView:
            if (!RemoveAdsPremiumView::CheckAutoShowView()) return false;
            RemoveAdsPremiumView::Show("home");
            return true;

        case TypeOfPopup::WinStreakView:
            return TryToPopupPreview(TypeOfActivity::WinStreak);

        case TypeOfPopup::TokenLeaderboardPreview:
            return TryToShowLeaguePreview();

        case TypeOfPopup::TokenLeaderboardEndView:
            return TryToShowLeagueEnd();

        // Candidates that belong to a level, such as HardLevelView, are not due here and let the
        // search go on.
        default:
            return false;
    }
}

}  // namespace

void PopupController::Init() {
    EventUtil::Subscribe(Events::OnPopUpViewClosed, this, &PopupController::OnUIClosed);
    EventUtil::Subscribe(Events::PopUpViewOpened, this, &PopupController::CheckClickPermission);
}

void PopupController::OnUIClosed() {
    CheckClickPermission();
    GameActionCenter::Instance().Popup([] { Instance().TryAutoShowPinataTipOnStageIncreased(); });
}

void PopupController::DelayCallTryToPopup() { GameActionCenter::Instance().Popup(); }

void PopupController::TryToPopup() {
    if (!IsScreenFree()) return;
    // At home a waiting pinata reward (0) goes before mail (7). The loop ends at the last
    // enumerator by name, so a candidate added after that one is reached only if this bound moves
    // too.
    for (int type = 0; type <= static_cast<int>(TypeOfPopup::TokenLeaderboardEndView); ++type) {
        if (TryToShow(static_cast<TypeOfPopup>(type))) return;
    }
    // Reached when nothing opened; for a popup that opens, the mask is checked through the event
    // subscribed to in Init.
    CheckClickPermission();
}

bool PopupController::TryToShow(TypeOfPopup type) {
    if (type == TypeOfPopup::Mail) return MailController::Instance().CheckShowMail();
    return IsInLevel() ? TryToShowInLevel(type) : TryToShowAtHome(type);
}

bool PopupController::TryToShowInLevel(TypeOfPopup type) {
    const LevelPtr level = GameDataController::Instance().CurrentLevel();
    switch (type) {
        case TypeOfPopup::UnlockView:
            return ShowAttributePopup(UnlockManager::ShowAttributeUnlockView);
        case TypeOfPopup::GuideView:
            return ShowAttributePopup(UnlockManager::ShowAttributeGuideView);
        case TypeOfPopup::HardLevelView:
            // The two notices remember their attempts separately: a hard level with a time limit
            // gives the hard notice in one turn and the time notice in a later one.
            return level && level->is_hard && ShowOncePerAttempt("UI/Level/HardLevelView", _hardNoticeAttempt);
        case TypeOfPopup::TimeLimitLevelView:
            return level && level->time_limit > 0 &&
                   ShowOncePerAttempt("UI/Level/TimeLimitLevelView", _timeNoticeAttempt);
        default:
            return false;
    }
}

bool PopupController::NeedClickMask() const { return IsOnHomeTab() && NeedShowPopupView_Pinata(); }

bool PopupController::NeedShowPopupView_Pinata() const {
    return !IsInLevel() && OpenPinata() && OpenPinata()->CanClaimCurrentStageReward();
}

void PopupController::CheckClickPermission() {
    const bool need = NeedClickMask();
    // Stores the new answer and compares it with the old one, so the answers true, true after a
    // false raise the event once.
    if (std::exchange(_needClickMask, need) != need) EventUtil::Trigger(Events::ClickPermissionChanged);
}

// The pending stage is consumed only once the entry has shown its tip. If the screen is busy, a
// reward is waiting or no entry is found, it stays pending for a later call.
void PopupController::TryAutoShowPinataTipOnStageIncreased() {
    const auto pinata = OpenPinata();
    const auto tip = pinata ? pinata->TryGetPendingStageIncreasedTipStage() : std::nullopt;
    if (!tip || !CanAutoShowPinataTipNow()) return;
    const Ref<PinataEntry> entry = Scene::Find<PinataEntry>();
    if (entry && entry->TryAutoShowTipForStageIncreased(tip->stage, tip->from)) {
        pinata->ConsumePendingStageIncreasedTipStage(tip->stage);
    }
}

bool PopupController::CanAutoShowPinataTipNow() const { return IsScreenFree() && !NeedClickMask(); }

}  // namespace nuvora
