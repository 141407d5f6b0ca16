/*
 * Fills the leaderboard screen and decides where its buttons lead. InitView first draws the tier
 * and the carousel from the activity, then requests the ranking; the player's own row stays hidden
 * until OnSelfFilled gets a record. Once the slide-ins are over, the appearance is finished and an
 * ended league can show its result.
 */
#include "liveops/leaderboard/token_leaderboard_view.h"

#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_rank_item.h"
#include "liveops/leaderboard/token_leaderboard_tier_content.h"
#include "liveops/leaderboard/token_leaderboard_tip_view.h"

namespace nuvora {
namespace {

constexpr const char* kPageType = "home";

}  // namespace

NV_REGISTER(TokenLeaderboardView)

void TokenLeaderboardView::Show(Activity activity, std::string from, Action onAllClosed) {
    OpenList<TokenLeaderboardView>(std::move(activity), std::move(from), std::move(onAllClosed));
}

void TokenLeaderboardView::AddButtonListener() {
    _closeBtn->Clicked.Add(this, &TokenLeaderboardView::OnCloseClicked);
    _tipBtn->Clicked.Add(this, &TokenLeaderboardView::OnTipClicked);
    _playBtn->Clicked.Add(this, &TokenLeaderboardView::OnPlayClicked);
}

void TokenLeaderboardView::OnStart() {
    TokenLeaderboardListView::OnStart();
    ReportShown(kPageType);
}

void TokenLeaderboardView::InitView() {
    ScrewAudioPlayer::PlayPopUpSound();
    const TokenLeaderboardLeagueTierModel* tier = _activity->LeaderboardViewTierModel();
    ShowTier(tier);
    SceneObjectExtension::SetLocalText(_playTmp, "Continue");
    // Without a tier, stage 0 is passed; if no tier has that number, the carousel centres its
    // first badge.
    _tierContent->Init(_activity->LeagueTiersModel(), tier ? tier->stage : 0, true);
    // Hidden before the request, so that a record arriving during the call can still show the row.
    _selfItem->GetNode().SetActive(false);
    FetchLeaderboard();
}

void TokenLeaderboardView::OnSelfFilled(const TopListModel& record) {
    _selfItem->GetNode().SetActive(true);
    // The reward goes by the record's own rank, even while a climb is still to be shown.
    _selfItem->Init(record, _activity->GetRewardInfo(record.rank), _change, false);
}

void TokenLeaderboardView::PlayViewAppearAnim() {
    // One slide's length is added to the returned time, so that a row starting at that moment is
    // in place before the result can appear.
    const float end = QueueSlideIns() + TokenLeaderboardListItem::kSlideTime;
    _appearAnim.InsertCallback(end, [this] {
        FinishAppearing();
        ShowResultIfEnded();
    });
}

void TokenLeaderboardView::OnCloseClicked() {
    ReportClick("close_page", kPageType);
    Leave();
}

void TokenLeaderboardView::OnTipClicked() {
    ReportClick("info", kPageType);
    TokenLeaderboardTipView::Show(_activity);
}

void TokenLeaderboardView::OnPlayClicked() {
    // After the end there is nothing to play for, and a second click on a closed view must not
    // start another game. Neither case is reported as a play.
    if (_isActivityEnded || IsClosed()) return Leave();
    ReportClick("play", kPageType);
    Close();
    const PlayerDataController& player = PlayerDataController::Instance();
    // Infinite play is asked first, so it starts a level even with 0 energy. Otherwise at least 1
    // is needed, and without it the player gets the out-of-life screen, with this view already
    // closed.
    if (player.IsInfinite() || player.CurEnergy() > 0) return GamePlayController::TrueStartGame("token_leaderboard");
    UIManager::Instance().OpenUI("UI/Home/OutOfLifeView");
}

}  // namespace nuvora
