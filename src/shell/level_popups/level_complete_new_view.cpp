/*
 * Takes a won level from the star's flight through an opened chest to the level's coins, and then
 * on to the next level or home. Amounts are booked in the player's data before their flights
 * start, so the flights only show them and move the counter. A watched ad books the extra on top
 * of what was already granted. Both ad offers share WatchAd, whose callers lock their buttons
 * first and unlock them on failure.
 */
#include "shell/level_popups/level_complete_new_view.h"

#include <fmt/core.h>

#include "ads/game/ad_reward_controller.h"
#include "ads/game/ad_show_controller.h"
#include "base/math.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/bezier_utils.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/home/home_container.h"
#include "shell/home/home_view.h"
#include "shell/home/star_chest_controller.h"
#include "shell/level_popups/level_popup_steps.h"
#include "shell/level_popups/multiplier_swing.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

constexpr const char* kViewName = "LevelCompleteView";

constexpr const char* kAppear = "shuanghe_jiesuan01";
constexpr const char* kChestOpens = "shuanghe_jiesuan02";
constexpr const char* kChestLeaves = "shuanghe_jiesuan03";
constexpr const char* kCoinsWithSlider = "shuanghe_jiesuan04";
constexpr const char* kCoinsAlone = "shuanghe_jiesuan05";

constexpr MultiplierStep kMultipliers[] = {{0.195f, 1.5f}, {0.405f, 2}, {0.5f, 3}};
constexpr Vec2 kBarSize{489, 61};
// Offset from the star's start to the control point that bends its flight.
constexpr Vec2 kStarBend{-1.3f, 1};
constexpr int kStarCurveSegments = 22;
constexpr Vec2 kTileStart{-14, -76};
constexpr float kTileRowY = 350;
constexpr float kTileStagger = 1 / 30.f;
constexpr float kSmallTile = 0.3f;
/// Time for the doubled counts to be seen.
constexpr float kDoublingTime = 1;
constexpr float kFadeTime = 1 / 6.f;

PlayerDataController& Player() { return PlayerDataController::Instance(); }

/// The counter stays until the coins have flown to it.
void GrantCoins(int count, const char* reason) { Player().AddCoin(count, {reason}, false); }

std::string CoinText(int count) { return fmt::format("<sprite=3>  {}", count); }

bool IsCoins(const CommonReward& reward) { return reward.rewardItem == EnumRewardItem::Coins; }

// Centres the row on x = 0: two tiles lie at -150 and 150, three at -280, 0 and 280.
Vec2 TilePosition(int index, int count) {
    const float spacing = count == 2 ? 300 : 280;
    return {(index - (count - 1) / 2.f) * spacing, kTileRowY};
}

}  // namespace

NV_REGISTER(LevelCompleteNewView)

float LevelCompleteNewView::GetMultiplierByValue(float value) { return MultiplierAt(kMultipliers, value); }

void LevelCompleteNewView::OnWake() {
    const MiscConfig& misc = RemoteConfigCache::Live().misc_config;
    // The limit itself counts, so the offer starts on the level that the config names.
    _bBoxRewardsCanDouble = Player().CurrentLevel() >= misc.ad_reward_level_limit;
    _bLevelCoinsCanMultiple = Player().CurrentLevel() >= misc.show_success_multiply_level;
}

void LevelCompleteNewView::StartView() {
    // InitView comes first, as it decides whether the chest opens, and the rest of this method
    // depends on that.
    InitView();
    AddButtonListener();
    animator->Play(kAppear);
    _character->Play("chuxian", false);
    _character->Queue("daiji", true);
    // With no chest to open the level's coins are booked at once; otherwise CheckAndShowLevelCoins
    // books them after the chest. The two conditions are opposites, so a win is paid by one of
    // them.
    if (!_bCanOpenStarChest) return GrantCoins(LevelCoinCount, "level_complete");
    // The level index already includes this win, so GetCoinCount answers for the chest that it has
    // just filled.
    _rewards = {{EnumRewardItem::Coins, StarChestController::Instance().GetCoinCount(Player().CurLevelIndex())}};
    ClaimBoxRewards();
}

void LevelCompleteNewView::InitView() {
    ScrewAudioPlayer::PlayLevelSuccessSound();
    AdRewardController::Instance().HideBanner();
    _chestAfter = StarChestController::Instance().PlayersProgress();
    _chestBefore = StarChestController::Instance().GetCurProgress(Player().CurLevelIndex() - 1);
    // Zero progress right after a win means a full chest: with 5 levels to a chest, the fifth win
    // goes from 4 of 5 to 0 of the next.
    _bCanOpenStarChest = _chestAfter.progress == 0;
    DrawBar(_chestBefore);
    if (_bLevelCoinsCanMultiple) InitTurntable();
    _tmpNormalStateCoin->SetText(std::to_string(LevelCoinCount));
    _btnBoxRewardsNormal->GetNode().SetActive(_bBoxRewardsCanDouble);
    _btnBoxRewardsVideo->GetNode().SetActive(_bBoxRewardsCanDouble);
    _btnBoxRewardsNormalSingle->GetNode().SetActive(!_bBoxRewardsCanDouble);
    _rtfStarPs->SetWorldPosition(_rtfStar->WorldPosition());
    LevelPopupSteps::ShowCoinPanel(true);
}

void LevelCompleteNewView::AddButtonListener() {
    _btnBoxRewardsNormal->Clicked.Add(this, &LevelCompleteNewView::TakeBoxRewards);
    _btnBoxRewardsNormalSingle->Clicked.Add(this, &LevelCompleteNewView::TakeBoxRewards);
    _btnBoxRewardsVideo->Clicked.Add(this, &LevelCompleteNewView::OnBoxRewardsVideoClicked);
    _btnLevelCoinsVideo->Clicked.Add(this, &LevelCompleteNewView::OnLevelCoinsVideoClicked);
    // Both buttons pay the same; the handler keeps its own reference to the button because the
    // coins fly from the one clicked.
    for (const Ref<Button>& button : {_btnLevelCoinsNormal, _btnLevelCoinsNormalSingle})
        button->Clicked.Add(this, [this, button] { TakeLevelCoins(button, LevelCoinCount); });
}

void LevelCompleteNewView::InitTurntable() {
    _tmpMultiStateCoinBtn->SetText(CoinText(LevelCoinCount));
    turntable->ValueChanged.Add(this, &LevelCompleteNewView::ShowMultiplier);
    _turntableSeq = StartSwing(turntable);
    // Fills the texts for the starting value, before the slider reports its first change.
    ShowMultiplier(turntable->Value());
}

void LevelCompleteNewView::ShowMultiplier(float value) {
    const float multiplier = GetMultiplierByValue(value);
    // Fractions are dropped: 15 coins at x1.5 show 22, which is also what OnLevelCoinsVideoClicked
    // pays.
    _tmpMultiStateVideoCoin->SetText(CoinText(TruncateToInt(multiplier * LevelCoinCount)));
    _tmpMultiStateVideoMultiple->SetText(fmt::format("x{}", multiplier));
}

void LevelCompleteNewView::DrawBar(ChestProgress progress) { progress.Draw(*_rtfProgress, kBarSize, *_tmpProgressTxt); }

void LevelCompleteNewView::PlayStarFlyAnim() {
    const Vec2 start = _rtfStar->WorldPosition();
    const auto curve =
        BezierUtils::GetBezierPath(start, {start + kStarBend}, _rtfBox->WorldPosition(), kStarCurveSegments);
    // A filled chest's progress already reads zero, so the bar is first run to its full width and
    // then redrawn for the next chest when the sequence completes.
    const float filled = _bCanOpenStarChest && _chestBefore.limit > 0 ? 1 : _chestAfter.Share();
    ScrewAudioPlayer::PlayStarStartFlySound();
    // The steps before the callback last 8 + 8 + 11 + 7 + 6 + 21 = 61 sixtieths of a second. The
    // path is inserted at 34 and takes 27, so it ends at 61 as well and OnStarArrived runs as the
    // star reaches the box. Changing one length means adjusting the others.
    Tween::Sequence(this)
        .Append(Tween::ScaleTo(_rtfStar, 1.3f, 8 / 60.f))
        .Append(Tween::ScaleTo(_rtfStar, 1.f, 8 / 60.f))
        .AppendInterval(11 / 60.f)
        .Append(Tween::ScaleTo(_rtfStar, {1.1f, 0.925f}, 7 / 60.f))
        .Append(Tween::ScaleTo(_rtfStar, {0.9f, 1.1f}, 0.1f))
        .Append(Tween::ScaleTo(_rtfStar, 1.f, 0.35f))
        .AppendCallback([this] { OnStarArrived(); })
        .Insert(34 / 60.f, Tween::Path(_rtfStar, curve, 0.45f).Ease(Ease::InOutSine))
        .Append(Tween::SizeTo(_rtfProgress, {kBarSize.x * filled, kBarSize.y}, 0.1f))
        .OnComplete(this, [this] { DrawBar(_chestAfter); });
}

void LevelCompleteNewView::OnStarArrived() {
    ScrewAudioPlayer::PlayFlyBoosterSound();
    _rtfStar->SetActive(false);
    _goBoxPs->SetActive(true);
}

void LevelCompleteNewView::OnAnim1Finished() {
    // Without a full chest the whole reward stage is skipped.
    if (!_bCanOpenStarChest) return CheckAndShowLevelCoins();
    animator->Play(kChestOpens);
    ScrewAudioPlayer::PlayChestFlyOutSound();
    ShowPage("level_complete", "level_reward_box");
}

// Books the current counts once. StartView calls it for the plain reward and DoubleBoxRewards
// calls it again for the second half.
void LevelCompleteNewView::ClaimBoxRewards() {
    std::vector<CommonReward> others = _rewards;
    // Coins are booked apart from the rest, through GrantCoins, so that their counter waits for
    // the flight.
    std::erase_if(others, IsCoins);
    Player().AddRewards(others, {"level_chest"});
    // Just the first coins entry is paid, so the list must not hold two.
    const auto coins = std::ranges::find_if(_rewards, IsCoins);
    if (coins != _rewards.end() && coins->count > 0) GrantCoins(coins->count, "level_chest");
}

void LevelCompleteNewView::PlayStarChestRewardsFlyAnim() {
    ScrewAudioPlayer::PlayChestOpenSound();
    const int count = static_cast<int>(_rewards.size());
    for (int i = 0; i < count; ++i) {
        const Ref<RewardItem> tile = Instantiate<RewardItem>(_rewardItemTemplate, _rtfStarChestRewardsContainer);
        tile->Init(_rewards[i]);
        // Tiles are kept in the order of the rewards, since HideTile looks up both with one index.
        _rtfRewardItems.push_back(tile);
        Tween::AnchorMoveTo(tile, TilePosition(i, count), 0.25f).From(kTileStart).Delay(i * kTileStagger);
        Tween::ScaleTo(tile, 1.f, 0.25f).From(kSmallTile).Delay(i * kTileStagger);
    }
}

// Grants nothing, because StartView has already booked the rewards.
void LevelCompleteNewView::TakeBoxRewards() {
    EnableBoxButtons(false);
    animator->Play(kChestLeaves);
    ReportBoxClaim("success");
}

void LevelCompleteNewView::OnBoxRewardsVideoClicked() {
    EnableBoxButtons(false);
    WatchAd(
        "level_chest", [this] { DoubleBoxRewards(); }, [this] { EnableBoxButtons(true); });
}

void LevelCompleteNewView::DoubleBoxRewards() {
    // Has to run before the counts are doubled: 10 coins booked at the start and 10 here make 20,
    // whereas booking the doubled count would make 30.
    ClaimBoxRewards();
    for (const Ref<RewardItem>& tile : _rtfRewardItems) tile->Double();
    // The doubled counts are what the coin flight shows later.
    for (CommonReward& reward : _rewards) reward.count = SumToInt(reward.count, reward.count);
    Timer::DelayAction(this, kDoublingTime, [this] { animator->Play(kChestLeaves); });
    ReportBoxClaim("ads");
}

void LevelCompleteNewView::ReportBoxClaim(const std::string& reason) const {
    BehaviorTrackerUtil::Instance().ClaimActivityReward(_chestAfter.limit, reason, StarChestController::Instance());
}

void LevelCompleteNewView::PlayStarChestRewardsHideAnim() {
    const Tween sequence = Tween::Sequence(this);
    for (int i = 0; i < std::ssize(_rtfRewardItems); ++i) HideTile(sequence, i);
    // A coin tile goes on to the level's coins when its own flight ends. Going on from here as
    // well would book those coins twice, so this is left to rewards without coins.
    if (std::ranges::none_of(_rewards, IsCoins)) sequence.OnComplete(this, [this] { CheckAndShowLevelCoins(); });
}

void LevelCompleteNewView::HideTile(const Tween& sequence, int index) {
    const Ref<Node> tile = &_rtfRewardItems[index]->GetNode();
    const float start = index * kTileStagger;
    if (IsCoins(_rewards[index])) {
        // The coin tile does not move itself; it vanishes at its turn and coins fly from its
        // place. A count of zero still leads on, as FlyCoins then continues at once.
        sequence.InsertCallback(start, [this, tile, coins = _rewards[index].count] {
            tile->SetActive(false);
            FlyCoins(coins, tile->WorldPosition(), [this] { CheckAndShowLevelCoins(); });
        });
        return;
    }
    // The same condition as in InitView, so the tiles go to the button that is showing.
    const Ref<Button> target = _bBoxRewardsCanDouble ? _btnBoxRewardsNormal : _btnBoxRewardsNormalSingle;
    // The move takes 20 sixtieths of a second; the shrinking starts at 8 and takes 12. Both end
    // together, just as the tile is hidden.
    sequence.Insert(start, Tween::MoveTo(tile, target->GetNode().WorldPosition(), 1 / 3.f).Ease(Ease::InBack))
        .Insert(start + 8 / 60.f, Tween::ScaleTo(tile, kSmallTile, 0.2f))
        .InsertCallback(start + 1 / 3.f, [tile] { tile->SetActive(false); });
}

void LevelCompleteNewView::CheckAndShowLevelCoins() {
    // When no chest opened, StartView has already booked these.
    if (_bCanOpenStarChest) GrantCoins(LevelCoinCount, "level_complete");
    animator->Play(_bLevelCoinsCanMultiple ? kCoinsWithSlider : kCoinsAlone);
}

void LevelCompleteNewView::CheckAndShowRateView() { LevelPopupSteps::CheckRateUs(false); }

// Only shows coins that have been booked, so `count` must match what was granted.
void LevelCompleteNewView::TakeLevelCoins(const Ref<Button>& button, int count) {
    EnableCoinButtons(false);
    _turntableSeq.Pause();
    FlyCoins(count, button->GetNode().WorldPosition(), [this] { NextAction(); });
}

void LevelCompleteNewView::OnLevelCoinsVideoClicked() {
    EnableCoinButtons(false);
    _turntableSeq.Pause();
    // The plain amount is booked already, so the ad adds just the difference: 15 coins at x1.5
    // give 7 more, 22 in all. It is worked out at the click, with the swing paused, and does not
    // change during the ad.
    const int extra = TruncateToInt((GetMultiplierByValue(turntable->Value()) - 1) * LevelCoinCount);
    const auto pay = [this, extra] {
        GrantCoins(extra, "level_complete_ad");
        TakeLevelCoins(_btnLevelCoinsVideo, LevelCoinCount + extra);
    };
    // After a failure the slider swings again and the player can choose anew.
    WatchAd("level_complete_ad", pay, [this] {
        _turntableSeq.Restart();
        EnableCoinButtons(true);
    });
}

void LevelCompleteNewView::EnableBoxButtons(bool enable) {
    for (const Ref<Button>& button : {_btnBoxRewardsVideo, _btnBoxRewardsNormal, _btnBoxRewardsNormalSingle})
        button->SetInteractable(enable);
}

void LevelCompleteNewView::EnableCoinButtons(bool enable) {
    for (const Ref<Button>& button : {_btnLevelCoinsVideo, _btnLevelCoinsNormal, _btnLevelCoinsNormalSingle})
        button->SetInteractable(enable);
}

void LevelCompleteNewView::WatchAd(const std::string& place, Action onWatched, Action onFailed) {
    const auto watched = [this, onWatched = std::move(onWatched)] {
        // The ad can end after the view was closed; nothing is reported or paid then.
        if (IsClosed()) return;
        ClickPage("watch_ad", "success", kViewName);
        onWatched();
    };
    const auto failed = [onFailed = std::move(onFailed)] {
        ClickPage("watch_ad", "fail", kViewName);
        LevelPopupSteps::ShowNoAds();
        onFailed();
    };
    // Both callbacks are tied to the view's life, since they use its members long after this call
    // has returned.
    AdShowController::TryToShowRewardAd(place, WhileAlive(this, watched), WhileAlive(this, failed));
}

void LevelCompleteNewView::FlyCoins(int count, Vec2 from, Action then) {
    if (count <= 0) return then();  // A flight without coins never completes.
    // GrantCoins held the counter back, and the event sent from the flight sets it moving.
    FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(
        count, from, UIManager::Instance().GetGameView()->CoinIconPos(),
        [] { EventUtil::Trigger(Events::PlayCoinChangedAnim); }, WhileAlive(this, std::move(then)));
}

// The interstitial step comes before the fade, and the view stays up until it hands back control.
void LevelCompleteNewView::NextAction() {
    LevelPopupSteps::AfterWinInterstitial(WhileAlive(this, [this] { NextLevel(); }));
}

void LevelCompleteNewView::NextLevel() {
    // Ends the swing for good, so that it no longer drives the slider while the view fades.
    _turntableSeq.Kill();
    LevelPopupSteps::ShowCoinPanel(false);
    // The character is faded by its own tint, over the same time as the canvas group; leaving
    // waits for the latter.
    Tween::Value(this, 1, 0, kFadeTime, [this](float a) { _fadingCharacter->SetTint(Color::White().WithAlpha(a)); });
    Tween::FadeTo(_canvasGroup, 0, kFadeTime).OnComplete(this, [this] { Leave(); });
}

void LevelCompleteNewView::Leave() {
    Close();
    // Going straight to the next level also needs a life; without one the player is taken home.
    if (LevelPopupSteps::SkipsHome() && LevelPopupSteps::HasLife()) return GamePlayController::Instance().NextGame();
    // Set before the return, so that home may offer the next level by itself.
    UIManager::Instance().GetHomeView()->GetHomeContainer()->SetCanAutoShowStartLevelView();
    GamePlayController::Instance().BackToHome(kViewName);
}

}  // namespace nuvora
