/*
 * Plays the gain of tokens as a chain of animations in which one step starts the next by callback.
 * InitView sets up the header and the strip and requests the leaderboard; the appearance of the
 * list then takes one of two paths, depending on whether the player has climbed. On the plain path
 * the rows slide in, the strip moves and the tokens fly. On the climbing path strip and tokens
 * come first, then the row travels through a separate container and is dropped at its new rank.
 * Both paths end with ShowResultIfEnded.
 */
#include "liveops/leaderboard/token_leaderboard_finish_view.h"

#include "ads/game/ad_reward_controller.h"
#include "base/math.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/timer.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_rank_item.h"
#include "liveops/leaderboard/token_leaderboard_tier_item.h"
#include "liveops/leaderboard/token_leaderboard_token_item.h"

namespace nuvora {
namespace {

constexpr const char* kPageType = "finish";
constexpr float kFadeInTime = 25 / 60.f;
constexpr float kStripTime = 30 / 60.f;
constexpr float kShortestClimb = 1;
/// A climb that scrolls this far, or further, takes a second longer.
constexpr float kLongClimbDistance = 1500;
// Used both as the margin at either end of the climb and as the least distance between two ticks.
constexpr float kCueGap = 0.2f;
constexpr float kMakeRoomDelay = 5 / 60.f;

}  // namespace

NV_REGISTER(TokenLeaderboardFinishView)

void TokenLeaderboardFinishView::Show(Activity activity, std::string from, Action onAllClosed) {
    OpenList<TokenLeaderboardFinishView>(std::move(activity), std::move(from), std::move(onAllClosed));
}

void TokenLeaderboardFinishView::AddButtonListener() {
    _continueBtn->Clicked.Add(this, [this] {
        ReportClick("close_page", kPageType);
        Leave();
    });
}

void TokenLeaderboardFinishView::OnStart() {
    TokenLeaderboardListView::OnStart();
    ReportShown(kPageType);
}

void TokenLeaderboardFinishView::InitView() {
    AdRewardController::Instance().HideBanner();
    // May be null, hence the check before the multiplier flag is read.
    const TokenLeaderboardLeagueTierModel* tier = _activity->CurrentLeagueTierModel();
    ShowTier(tier);
    SceneObjectExtension::SetLocalText(_playTmp, _activity->CurrentScore() != 0 ? "Continue" : "Start");
    if (const TokenLeaderboardLeagueTierModel* played = _activity->LastLeagueTierModel())
        _tierItem->Init(*played, played->stage);
    _tierItem->ShowBottom(false);
    // HasStrip reads this active flag, so it has to be set before the test below and before any
    // animation step.
    _tokenContainer->SetActive(tier && tier->enable_streak_multiplier && !_activity->ScoreIncreaseInfo().empty());
    if (HasStrip()) _tokenItem->Init(_activity, StripStartStage());
    FetchLeaderboard();
}

void TokenLeaderboardFinishView::PlayAppearAnim() {
    Tween::FadeTo(_cg, 1, kFadeInTime).From(0.f).OnComplete(this, ScrewAudioPlayer::PlayRankScoreAppearSound);
}

void TokenLeaderboardFinishView::InitRankItems() {
    _desc->SetText(_activity->GenerateEncourageStr());
    TokenLeaderboardListView::InitRankItems();
}

int TokenLeaderboardFinishView::RankBefore() const { return _activity->LastRank(); }

// Kept for both ends of the count: the row starts at this score less the gain and shows it in full
// once the tokens land.
void TokenLeaderboardFinishView::OnSelfFilled(const TopListModel& record) { _selfScore = record.score; }

// If the applied stage lies below the current one, the strip starts one stage lower and steps up
// to it: with PreStage 2 and Stage 3 it goes from 1 to 2. With both at 3 it starts at 3, and
// PlayStripAnim just lights it. Stage 1 is the floor.
int TokenLeaderboardFinishView::StripStartStage() const {
    const int applied = _activity->PreStage();
    return std::max(1, applied < _activity->Stage() ? applied - 1 : applied);
}

void TokenLeaderboardFinishView::PlayStripAnim() {
    if (!HasStrip()) return;
    if (StripStartStage() >= _activity->PreStage()) return _tokenItem->PlayLightAnim();
    _tokenItem->PlaySelectChangeAnim(StripStartStage(), _activity->PreStage());
}

void TokenLeaderboardFinishView::PlayGainTokenFlyAnim(Action then) {
    const int gain = _activity->GainTokenCount();
    // Without a gain nothing would ever arrive, so the next step is started at once to keep the
    // chain going.
    if (gain <= 0) return then();
    const Action arrive = WhileAlive(this, [this, then] {
        // The view may have been closed while the tokens were in the air; the chain then ends
        // here.
        if (IsClosed()) return;
        _self->SetSelfDisplayedTokenScore(_selfScore);
        then();
    });
    if (!HasStrip()) return FlyAnimationManager::PlayTokenLeaderboardGetGoalAnimation(_self->StarTrans(), gain, arrive);
    const Vec2 start = _tokenItem->GetItemFlyPos(_activity->PreStage());
    FlyAnimationManager::PlayTokenLeaderboardGetGoalAnimation(start, _self->StarTrans(), gain, arrive);
}

void TokenLeaderboardFinishView::PlayViewAppearAnim() {
    // A player without a row has nothing to animate, but the appearance still has to be finished.
    if (!_self) return FinishAppearing();
    // Winds the row back to the score before the gain: 340 with a gain of 40 starts at 300. It
    // must be done before either path starts.
    _self->SetSelfDisplayedTokenScore(std::max(0, _selfScore - _activity->GainTokenCount()));
    if (_change.IsClimb()) return PlayClimbPath();
    PlayPlainPath();
}

void TokenLeaderboardFinishView::PlayPlainPath() {
    const float queueEnd = QueueSlideIns();
    _appearAnim.InsertCallback(queueEnd, [this] { PlayStripAnim(); });
    _appearAnim.InsertCallback(queueEnd + TokenLeaderboardListItem::kSlideTime, [this] {
        PlayGainTokenFlyAnim([this] {
            FinishAppearing();
            ShowResultIfEnded();
        });
    });
}

void TokenLeaderboardFinishView::PlayClimbPath() {
    // The strip starts at 25/60 s, when the fade has ended, and the tokens leave at 55/60 s.
    // Without a strip they leave at 25/60 s already.
    _appearAnim = Tween::Sequence(this)
                      .InsertCallback(kFadeInTime, [this] { PlayStripAnim(); })
                      .InsertCallback(kFadeInTime + (HasStrip() ? kStripTime : 0),
                                      [this] { PlayGainTokenFlyAnim([this] { PickUp(); }); });
}

void TokenLeaderboardFinishView::PickUp() {
    _self->PlaySelfPickAnim(true, WhileAlive(this, [this] { Climb(); }));
}

void TokenLeaderboardFinishView::Climb() {
    if (IsClosed()) return;
    Node& row = _self->GetNode();
    // Keeping the world position stops the row from jumping as it leaves the scrolled content.
    row.SetParent(_tempContainer, Keep::World);
    ScrewAudioPlayer::PlayRankScoreUp01Sound();

    const float from = _scroll->VerticalPosition();
    const float to = ScrollPositionFor(_change.currentRank);
    // Turns the change in scroll position, a fraction, into a distance. With content 3000 high, a
    // viewport of 1000 and a move from 0.2 to 0.8, it is 0.6 * 2000 = 1200, and the climb takes 1
    // + 1200/1500 = 1.8 s. Content shorter than the viewport gives 0.
    const float scrolled = (to - from) * std::max(_scroll->Content()->Size().y - _scroll->Viewport()->Size().y, 0.f);
    const float duration = kShortestClimb + Clamp01(std::abs(scrolled) / kLongClimbDistance);
    // The row heads for where its new place will be once the list has scrolled.
    const Vec2 goal = _scroll->Content()->ToWorld({0, -_layout.RowCentre(_change.currentRank) - scrolled});
    // Converted to the container's space, because MoveBy shifts the row's local position there.
    const float rise = _tempContainer->ToLocal(goal).y - row.LocalPosition().y;

    _appearAnim =
        Tween::Sequence(this)
            .Append(Tween::MoveBy(row, {0, rise}, duration))
            .Join(Tween::Value(this, from, to, duration, [this](float at) { _scroll->SetVerticalPosition(at); }))
            .OnComplete(this, [this] { Drop(); });
    for (const float time : ClimbCueTimes(SumToInt(_change.lastRank, -int64_t{_change.currentRank}), duration)) {
        _appearAnim.InsertCallback(time, ScrewAudioPlayer::PlayRankScoreUp02Sound);
    }
}

// For 20 ranks in 1.5 s the span is 1.1 s, which has room for 6 ticks: from 0.2 s to 1.3 s, 0.22 s
// apart. Fewer ranks give one tick each.
std::vector<float> TokenLeaderboardFinishView::ClimbCueTimes(int ranksPassed, float duration) {
    const float span = duration - 2 * kCueGap;
    if (span <= 0) return {};
    const int count = std::min(ranksPassed, FloorToInt(span / kCueGap) + 1);
    // A single tick goes in the middle; the formula below would divide by zero.
    if (count == 1) return {duration / 2};
    std::vector<float> times;
    for (int i = 0; i < count; ++i) times.push_back(kCueGap + i * span / (count - 1));
    return times;
}

void TokenLeaderboardFinishView::Drop() {
    // Back into the list, again without a jump, so that the row scrolls with the others from now
    // on.
    _self->GetNode().SetParent(_scroll->Content(), Keep::World);
    _activity->FetchLastRank();
    FinishAppearing();
    // The other rows move aside shortly after the drop begins, while the player's row is still
    // coming down.
    Timer::DelayAction(this, kMakeRoomDelay, [this] { UpdateRankItems(true); });
    _self->PlaySelfDownAnim(true, WhileAlive(this, [this] {
                                // Waits for the landing, so that the row keeps its place in the
                                // drawing order until then.
                                OrderSelfAt(_change.currentRank);
                                ShowResultIfEnded();
                            }));
}

}  // namespace nuvora
