/*
 * Keeps a home screen button in step with one leaderboard activity. The activity's events, state
 * changes and re-enabling lead to SetView, which works out rank, lock, prize mark and countdown
 * afresh from the activity. The subscriptions belong to the activity held at the time and are
 * dropped when the entry is closed, destroyed or initialised again.
 */
#include "liveops/leaderboard/token_leaderboard_entry.h"

#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/time_utils.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_preview.h"
#include "liveops/leaderboard/token_leaderboard_view.h"
#include "shell/home/popup_controller.h"

namespace nuvora {

NV_REGISTER(TokenLeaderboardEntry)

void TokenLeaderboardEntry::OnInit() {
    // Has to run before the pointer changes, or the handlers would stay on the previous activity.
    // If the activity is the same, it prevents a double subscription.
    Unsubscribe();
    _tokenLeaderboardActivity = std::dynamic_pointer_cast<TokenLeaderboardActivity>(_activity);
    if (!_tokenLeaderboardActivity) return;
    SetView();
    _tokenLeaderboardActivity->OnViewClosedAction.Add(this, &TokenLeaderboardEntry::SetView);
    _tokenLeaderboardActivity->OnChangeRank.Add(this, &TokenLeaderboardEntry::SetView);
}

void TokenLeaderboardEntry::Unsubscribe() {
    if (!_tokenLeaderboardActivity) return;
    _tokenLeaderboardActivity->OnViewClosedAction.RemoveAll(this);
    _tokenLeaderboardActivity->OnChangeRank.RemoveAll(this);
}

void TokenLeaderboardEntry::OnEnabled() {
    ActivityEntryWithPreview::OnEnabled();
    SetView();
}

void TokenLeaderboardEntry::OnDestroyed() {
    ActivityEntryWithPreview::OnDestroyed();
    Unsubscribe();
}

void TokenLeaderboardEntry::OnStatesChanged(bool isFirst) {
    ActivityEntryWithPreview::OnStatesChanged(isFirst);
    SetView();
    // The end of the period may bring a popup, but not in the middle of a level.
    if (_activity->IsTimeUp() && !GamePlayController::Instance().IsInGame()) PopupController::Instance().TryToPopup();
}

void TokenLeaderboardEntry::SetView() {
    // The pointer is empty before OnInit and after a failed cast; calls that come then leave the
    // view as it is.
    if (!_tokenLeaderboardActivity) return;
    const TokenLeaderboardActivity& league = *_tokenLeaderboardActivity;
    // A gain that no screen has shown yet stays a surprise.
    const int rank = league.GainTokenCount() > 0 ? league.LastRank() : league.CurrentRank();
    _rankTxt->SetText(rank > 0 ? fmt::format("#{0}", rank) : "-");
    CheckLockStates();
    // The prize mark takes the place of the countdown: when unlocked, one of the two shows; when
    // locked, neither does.
    const bool hasPrize = league.IsTimeUp() && league.IsRewardRank();
    _finishedObj->SetActive(!league.IsLocked() && hasPrize);
    SceneObjectExtension::SetActiveSafe(_timeObj, !league.IsLocked() && !hasPrize);
    SetTime(league.RemainingSeconds());
}

void TokenLeaderboardEntry::SetTime(int remainTime) {
    ActivityEntryWithPreview::SetTime(remainTime);
    // Comes after the base call, so that the zero countdown replaces whatever text that call has
    // set.
    if (_tmpTime && _activity->IsTimeUp())
        SceneObjectExtension::SetLocalText(_tmpTime, TimeUtils::GetEventCountdownFormat(0));
}

void TokenLeaderboardEntry::SetLockObjs(bool isLocked) {
    ActivityEntryWithPreview::SetLockObjs(isLocked);
    _rankObj->SetActive(!isLocked);
}

void TokenLeaderboardEntry::OnButtonClicked() {
    ActivityEntryWithPreview::OnButtonClicked();
    if (!_tokenLeaderboardActivity) return;
    if (_tokenLeaderboardActivity->HasJoined()) return TokenLeaderboardView::Show(_tokenLeaderboardActivity, "");
    TokenLeaderboardPreview::ShowAtHome(_tokenLeaderboardActivity, "home");
}

}  // namespace nuvora
