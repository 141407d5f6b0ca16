/*
 * Takes the player from the appearing popup, past a possible chest, to the next level or home.
 * InitView snapshots the chest before and after the win, and clip events then come in by name
 * through Invoke. If the chest is not full, OnAppearAnimEnd goes straight to the continue prompt.
 * Otherwise the chest clip plays, a multiplier swings, and a claim credits the player before any
 * coins fly. The claim flight and the shower of big coins both end in OnClaimAnimEnd, which
 * redraws the bar and shows the same prompt.
 */
#include "shell/level_popups/level_complete_view.h"

#include <fmt/core.h>

#include "ads/game/ad_reward_controller.h"
#include "ads/game/ad_show_controller.h"
#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/scrolling_ticker_item.h"
#include "economy/fly/fly_animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/ui/animation_event_handle.h"
#include "platform/screen.h"
#include "shell/home/big_coin.h"
#include "shell/home/coin_panel.h"
#include "shell/home/star_chest_controller.h"
#include "shell/level_popups/level_popup_steps.h"
#include "shell/level_popups/multiplier_swing.h"
#include "shell/notifications/screw_notification_controller.h"

namespace nuvora {
namespace {

constexpr const char* kChestPage = "level_reward_box";
constexpr const char* kAppear = "shuanghe_jiesuan01";
constexpr const char* kChestOpens = "shuanghe_jiesuan02";

// The multipliers are whole numbers, which matters because ShowMultiplier truncates the product
// while ClaimMultiplied truncates the multiplier first. With 3 and 25 coins both give 75.
constexpr MultiplierStep kMultipliers[] = {{0.078f, 2}, {0.245f, 3}, {0.418f, 8}, {0.5f, 10}};
constexpr Vec2 kBarSize{505, 69};
constexpr int kFlyingCoins = 15;
/// Above the popups' window.
constexpr int kChestCoinOrder = 1011;
/// The small chest's node is scaled by this, and its picture by the inverse.
constexpr float kSmallChestScale = 100;
// An offset in world space, added before the position is converted to the local space of the
// effects node.
constexpr Vec2 kTickerAboveBar{0, 1.9f};

constexpr glm::ivec2 kBigCoinCell{183, 170};
constexpr glm::ivec2 kBigCoinMargins{160, 520};
/// The shower spreads from a corner by one diagonal in this time, and lingers before it flies.
constexpr float kBigCoinStagger = 1 / 30.f;
// Counted on top of the stagger, so the flight begins only after the last coin has been created.
constexpr float kBigCoinHold = 0.7f;

PlayerDataController& Player() { return PlayerDataController::Instance(); }

// Raycasts are cut at once, not when the fade ends, so a second tap during the fade cannot claim
// again. ClaimMultiplied also reads this flag to learn whether the coins were already taken.
void Dismiss(const Ref<CanvasGroup>& buttons) {
    buttons->SetBlocksRaycasts(false);
    Tween::FadeTo(buttons, 0, 1 / 6.f).Ease(Ease::InOutSine);
}

// Overshoots by a tenth and settles back. The rest scale is a parameter because not every node
// rests at 1: the small chest rests at 100 and peaks at 110.
void Bounce(const Ref<Node>& node, float rest, float settleTime) {
    Tween::Sequence(node)
        .Append(Tween::ScaleTo(node, 1.1f * rest, 7 / 60.f).Ease(Ease::InOutSine))
        .Append(Tween::ScaleTo(node, rest, settleTime).Ease(Ease::InOutSine));
}

// The comparison is strict: with an unlock level of 20, the ticker first shows when the current
// level is 21.
bool IsTickerDue() {
    const ScrollingTickerConfig& ticker = RemoteConfigCache::Live().experiment_config.scrolling_ticker_config;
    return ticker.enabled && ticker.settlement.enabled && ticker.settlement.unlock_level < Player().CurrentLevel();
}

void GoOn() {
    if (LevelPopupSteps::SkipsHome()) return GamePlayController::Instance().NextGame();
    GamePlayController::Instance().BackToHome("level_success");
}

}  // namespace

NV_REGISTER(LevelCompleteView)

float LevelCompleteView::GetMultiplierByValue(float value) { return MultiplierAt(kMultipliers, value); }

// Dividing by the smaller scale gives the screen's size in design units, at least the design size
// on both axes. The rest is integer division: a 1080 by 2340 area gives 920 / 183 + 1 = 6 columns
// and 1820 / 170 + 1 = 11 rows.
glm::ivec2 LevelCompleteView::BigCoinGrid(Vec2 screenSize) {
    const Vec2 scale = screenSize / Camera::kDesignSize;
    return (glm::ivec2(screenSize / std::min(scale.x, scale.y)) - kBigCoinMargins) / kBigCoinCell + 1;
}

void LevelCompleteView::SetScrollingTickerState(bool isPause) {
    isPause ? _scrollTickerTween.Pause() : _scrollTickerTween.Play();
}

// The listeners are added before the clip starts, since an event early in the clip would otherwise
// find nobody to call.
void LevelCompleteView::StartView() {
    InitView();
    AddEvent();
    AddButtonListener();
    animator->Play(kAppear);
    _character->Play("chuxian", false);
    _character->Queue("daiji", true);
}

void LevelCompleteView::InitView() {
    const StarChestController& chest = StarChestController::Instance();
    // Has to be set before ShowMultiplier runs below, which multiplies it.
    _rewardCoin = chest.GetCoinCount(Player().CurLevelIndex());
    _chestBefore = chest.GetCurProgress(Player().CurLevelIndex() - 1);
    _chestAfter = chest.PlayersProgress();
    tmpCoinCount->SetText(std::to_string(_rewardCoin));
    txtNormalClaim->SetText(std::to_string(_rewardCoin));
    ShowMultiplier("");
    turntable->ValueChanged.Add(this, [this] { ShowMultiplier("+"); });
    DrawBar(_chestBefore);
    ScrewAudioPlayer::PlayLevelSuccessSound();
    AdRewardController::Instance().HideBanner();

    // Exactly one set of buttons is shown. With a limit of 5, level 4 gets the single plain button
    // and level 5 gets the group with the ad offer.
    const bool offersAd = Player().CurrentLevel() >= RemoteConfigCache::Live().misc_config.ad_reward_level_limit;
    tsfContinue->SetActive(false);
    btnMask->GetNode().SetActive(false);
    cgStarChestBtn->GetNode().SetActive(offersAd);
    btnNormal2->GetNode().SetActive(!offersAd);
    btnNormal2->GetNode().SetScale(0);
}

void LevelCompleteView::AddEvent() { animationEventHandle->OnAnimEventOccur.Add(this, &LevelCompleteView::Invoke); }

void LevelCompleteView::AddButtonListener() {
    btnWatchAD->Clicked.Add(this, &LevelCompleteView::OnWatchAdClicked);
    btnNormal->Clicked.Add(this, [this] { ClaimPlain(cgStarChestBtn); });
    // The single button stands outside the group, so it gets a CanvasGroup of its own for Dismiss
    // to fade.
    btnNormal2->Clicked.Add(this, [this] { ClaimPlain(btnNormal2->GetNode().GetOrAdd<CanvasGroup>()); });
    btnMask->Clicked.Add(this, &LevelCompleteView::OnMaskClicked);
}

// Finds the method in the list given to NV_COMPONENT. A name that is not listed there throws, so
// an event in a clip and the list have to agree.
void LevelCompleteView::Invoke(const std::string& method, float) {
    const ComponentType::Method* found = Type().FindMethod(method);
    if (!found) throw std::invalid_argument("LevelCompleteView has no method " + method);
    found->call(*this, nullptr);
}

// With a multiplier of 3 and 20 coins the ad label reads "+60", or "60" with the empty prefix used
// before the slider first moves.
void LevelCompleteView::ShowMultiplier(const char* prefix) {
    const float multiplier = GetMultiplierByValue(turntable->Value());
    txtWatchAdVideo->SetText(fmt::format("{}{}", prefix, TruncateToInt(multiplier * _rewardCoin)));
    txtClaimMulti->SetText(fmt::format("x{}", multiplier));
}

void LevelCompleteView::DrawBar(ChestProgress progress) { progress.Draw(*imgProgressBar, kBarSize, *tmpProgressTxt); }

void LevelCompleteView::OnAppearAnimEnd() {
    // A progress of 0 after the win means that this level filled the chest and the count began
    // anew.
    if (_chestAfter.progress != 0) return ShowContinuePrompt();
    animator->Play(kChestOpens);
    ScrewAudioPlayer::PlayChestFlyOutSound();
    ShowPage("level_complete", kChestPage);
}

void LevelCompleteView::RandTurntable() { _turntableSeq = StartSwing(turntable); }

void LevelCompleteView::PlayFlyCoinAnim() {
    ScrewAudioPlayer::PlayLevelCoinsShowSound();
    FlyAnimationManager::PlayStarChestFlyCoinAnimation(kFlyingCoins, tsfCoinHeap->WorldPosition(),
                                                       tsfProgressBg->WorldPosition(),
                                                       WhileAlive(this, [this] { OnFirstCoinArrived(); }));
}

void LevelCompleteView::OnFirstCoinArrived() {
    // A filled chest already reads 0, so the bar runs to the old limit instead: from 4 of 5 it
    // fills to 5, not back to 0. The old limit is kept while drawing, as the next chest may have
    // another.
    const float target = _chestAfter.progress == 0 ? _chestBefore.limit : _chestAfter.progress;
    ScrewAudioPlayer::PlayUIProgressBarFillSound();
    const auto draw = [this](float progress) { DrawBar({progress, _chestBefore.limit}); };
    Tween::Value(this, _chestBefore.progress, target, 0.3f, draw).Ease(Ease::InOutSine);
}

void LevelCompleteView::OnChestCoinAppear() { ScrewAudioPlayer::PlayChestCoinAppearSound(); }
void LevelCompleteView::OnLevelCoinsCollect() { ScrewAudioPlayer::PlayLevelCoinsCollectSound(); }
void LevelCompleteView::ChangeBoxLayer() { psStarChestCoin->SetSortingOrder(kChestCoinOrder); }

void LevelCompleteView::OnWatchAdClicked() {
    // The slider must stand still during the ad, because ClaimMultiplied reads its value only
    // afterwards. A failed ad sets it swinging again.
    _turntableSeq.Pause();
    const auto failed = [this] {
        _turntableSeq.Play();
        LevelPopupSteps::ShowNoAds();
    };
    AdShowController::TryToShowRewardAd("level_complete_ad", WhileAlive(this, [this] { ClaimMultiplied(); }),
                                        WhileAlive(this, failed));
}

void LevelCompleteView::ClaimMultiplied() {
    if (!cgStarChestBtn->BlocksRaycasts()) return;  // Taken plainly while the ad's answer was on its way.
    ClickPage("ad", "success", kChestPage);
    const int coins = TruncateToInt(GetMultiplierByValue(turntable->Value())) * _rewardCoin;
    // Credited before the animation, so the payment does not depend on the popup living to the end
    // of it.
    Player().AddCoin(coins, {"level_success_ad"}, false);
    Dismiss(cgStarChestBtn);
    // The first interval matches the fade in Dismiss. The number is swapped while the text is at
    // its largest, then the text shrinks back and the coins fly.
    Tween::Sequence(this)
        .AppendInterval(1 / 6.f)
        .Append(Tween::ScaleTo(tmpCoinCount, 2.f, 1 / 6.f))
        .AppendCallback([this, coins] {
            tmpCoinCount->SetText(std::to_string(coins));
            psCoinCountChange->Play();
        })
        .Append(Tween::ScaleTo(tmpCoinCount, 1.f, 1 / 3.f))
        .OnComplete(this, [this] { FlyClaimedCoins(); });
}

// The caller passes the group its button belongs to, as the two plain buttons are dismissed
// through different groups.
void LevelCompleteView::ClaimPlain(const Ref<CanvasGroup>& buttons) {
    _turntableSeq.Pause();
    ClickPage("normal", "success", kChestPage);
    Player().AddCoin(_rewardCoin, {"level_success"}, false);
    Dismiss(buttons);
    FlyClaimedCoins();
}

void LevelCompleteView::FlyClaimedCoins() {
    FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(
        kFlyingCoins, Vec2(0), coinPanel->TsfCoin()->WorldPosition(),
        [] { EventUtil::Trigger(Events::PlayCoinChangedAnim); }, WhileAlive(this, [this] { OnClaimAnimEnd(); }));
}

void LevelCompleteView::GenerateBigCoin() {
    ScrewAudioPlayer::PlayGetSuperCoinsSound();
    // FlyBigCoins takes an empty list as the end of the shower, so it must start without
    // leftovers.
    _listBigCoins.clear();
    const glm::ivec2 grid = BigCoinGrid(Screen::Size());
    const Vec2 step{kBigCoinCell.x, -kBigCoinCell.y};
    for (int row = 0; row < grid.y; ++row) {
        for (int column = 0; column < grid.x; ++column) {
            // Centres the grid on the origin, with rows going down. In a grid of 6 by 11 the first
            // coin lies at (-457.5, 850).
            const Vec2 position = (Vec2(column, row) - Vec2(grid - 1) / 2.f) * step;
            // Coins on one diagonal share an id and so appear together. In a grid of 6 by 11 the
            // last id is 15, half a second in, and the flight starts after 17 / 30 + 0.7, about
            // 1.27 seconds.
            const int id = row + column;
            Timer::DelayAction(this, id * kBigCoinStagger, [=, this] { CreateBigCoin(id, position); });
        }
    }
    Timer::DelayAction(this, (grid.x + grid.y) * kBigCoinStagger + kBigCoinHold, [this] { FlyBigCoins(); });
}

void LevelCompleteView::CreateBigCoin(int id, Vec2 position) {
    const Ref<BigCoin> coin = Instantiate<BigCoin>(bigCoin, tsfBigCoinContent);
    coin->Init(id);
    coin->GetNode().SetLocalPosition(position);
    _listBigCoins.push_back(coin);
}

void LevelCompleteView::FlyBigCoins() {
    for (const Ref<BigCoin>& coin : _listBigCoins) {
        // Each landing coin removes itself, and the one that empties the list ends the claim. The
        // coin is captured by value, so the handle outlives its entry. The callback must not run
        // inside PlayFlyAnim, since it changes the list this loop walks.
        const auto arrive = [this, coin] {
            EventUtil::Trigger(Events::PlayGetCoinAnim);
            std::erase(_listBigCoins, coin);
            DestroyNodeOf(coin);
            if (_listBigCoins.empty()) OnClaimAnimEnd();
        };
        coin->PlayFlyAnim(coinPanel->TsfCoin()->WorldPosition(), WhileAlive(this, arrive));
    }
}

void LevelCompleteView::OnClaimAnimEnd() {
    tsfClaimContent->SetActive(false);
    // Replaces the filled bar with the state of the next chest, including its limit.
    DrawBar(_chestAfter);
    Bounce(tsfSmallStarChest, kSmallChestScale, 8 / 60.f);
    ShowContinuePrompt();
}

void LevelCompleteView::ShowContinuePrompt() {
    ScrewNotificationController::TryRequestAfterLevelSuccess();
    tsfContinue->SetActive(true);
    // Tapping on is possible only from here, because InitView hid the mask and a claim has to
    // finish first.
    btnMask->GetNode().SetActive(true);
    // Set before the bounce, which therefore grows the prompt from half size to 1.1 and back to 1.
    tsfContinue->SetScale(0.5f);
    Bounce(tsfContinue, 1, 7 / 60.f);
    LevelPopupSteps::CheckRateUs(true);
    if (IsTickerDue()) PlayScrollingTicker();
}

void LevelCompleteView::PlayScrollingTicker() {
    const TickerLine line = GameDataController::Instance().GetScrollingTickerModel(false);
    const float y = _effects->ToLocal(tsfProgressBg->WorldPosition() + kTickerAboveBar).y;
    // Without a line nothing scrolls and the stored tween stays as it was.
    if (line) _scrollTickerTween = scrollingTicker->Scroll(*line, *_effects, y);
}

void LevelCompleteView::OnMaskClicked() {
    // Hidden first, so a second tap cannot close the popup twice. GoOn captures nothing of the
    // popup and can run after it has closed.
    btnMask->GetNode().SetActive(false);
    Close([] { LevelPopupSteps::AfterWinInterstitial(GoOn); });
}

}  // namespace nuvora
