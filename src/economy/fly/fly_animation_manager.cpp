/*
 * Plays the icons that fly across the screen, using a FlyAnimationView as an overlay that either
 * blocks taps or lets them pass. Open creates the overlay, and OpenFor also closes it after a
 * fixed time, whether or not the icons have arrived. The callers' actions are optional; depending
 * on the method they run when a certain icon arrives, when the view reports the end, or when a
 * timer fires. Timers that only close an overlay belong to it, while those that must also run an
 * action have no owner and so outlast it.
 */
#include "economy/fly/fly_animation_manager.h"

#include <utility>

#include "board/flow/game_play_controller.h"
#include "board/state/game_state.h"
#include "board/world/game_action_center.h"
#include "economy/fly/fly_animation_view.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "platform/random.h"

namespace nuvora {
namespace {

// Only the picture is capped: 500 coins fly as 20.
constexpr int kMaxCoins = 20;
/// The last coins straggle, which rounds the shower off.
constexpr int kStragglers = 2;
constexpr float kStragglerDelay = 1 / 12.f;

// Seconds until an overlay closes.
constexpr float kCoinOverlayTime = 2.6f;
constexpr float kHeartOverlayTime = 3;
constexpr float kItemOverlayTime = 1;
constexpr float kTokenOverlayTime = 4 / 3.f;
// The two timeouts are fallbacks for an animation that does not report its end in time.
constexpr float kStarsTimeout = 2.5f;
constexpr float kAmountTimeout = 1.5f;

// Keeps scattered icons clear of the starting point on both axes.
constexpr float kLeastScatter = 0.15f;
constexpr Vec2 kScatterOfFew{0.85f, 0.5f};
constexpr Vec2 kScatterOfMany{1.13f, 0.7f};

enum class Taps { Pass, Blocked };

Ref<FlyAnimationView> Open(Taps taps) {
    const Ref<FlyAnimationView> view = FlyAnimationView::Create();
    view->EnableBgRaycast(taps == Taps::Blocked);
    return view;
}

Ref<FlyAnimationView> OpenFor(float seconds, Taps taps) {
    const Ref<FlyAnimationView> view = Open(taps);
    Timer::DelayAction(view, seconds, [view] { view->Close(); });
    return view;
}

void Run(const Action& action) {
    if (action) action();
}

float Scatter(float reach) {
    // The upper end is left out, so this draws 0 or 1 and takes either side equally often.
    const float side = Random::Range(0, 2) == 1 ? -1 : 1;
    return side * Random::Range(kLeastScatter, reach);
}

Vec2 GenerateRandomTemPos(Vec2 startPos, int count) {
    // The reach grows with the count: 10 coins are halfway to the cap, which gives 0.99 across and
    // 0.6 up or down.
    const Vec2 reach = Lerp(kScatterOfFew, kScatterOfMany, InverseLerp(0, kMaxCoins, count));
    return startPos + Vec2{Scatter(reach.x), Scatter(reach.y)};
}

/// The more coins there are, the longer each hovers, so that all are out before the first leaves.
void FlyCoin(FlyAnimationView& view, int count, float delay, Vec2 startPos, Vec2 endPos, Action arriveAction) {
    // Twenty coins hover for 25/60, about 0.42 seconds, a single one for 0.1.
    const float hover = (count + 5) / 60.f;
    view.PlaySingleCoinFly(startPos, delay, GenerateRandomTemPos(startPos, count), endPos, hover,
                           std::move(arriveAction));
}

void ReportBoxCoins() {
    ScrewAudioPlayer::PlayBoxCoinSound();
    GameActionCenter::Instance().GetCoinProgress(GamePlayController::Instance().CurrentGameState().GetStageProgress());
}

}  // namespace

void FlyAnimationManager::PlayLevelCompleteFlyCoinAnimation(int coinCount, Vec2 startPos, Vec2 endPos,
                                                            Action firstArriveAction, Action completeAction) {
    const Ref<FlyAnimationView> view = OpenFor(kCoinOverlayTime, Taps::Blocked);
    ScrewAudioPlayer::PlayGetCoinsShowSound();
    // With no coins nothing flies and neither action runs, though the overlay still closes on
    // time.
    const int count = std::min(coinCount, kMaxCoins);
    for (int i = 0; i < count; ++i) {
        // Coins set off 1/40 second apart. Of 20, index 17 leaves at 0.425 seconds, but index 18
        // at 0.45 + 0.083, about 0.53. A single coin counts as a straggler too.
        const float delay = i / 40.f + (i >= count - kStragglers ? kStragglerDelay : 0);
        FlyCoin(*view, count, delay, startPos, endPos, [=] {
            if (i == 0) Run(firstArriveAction);
            // The coins share one hover time, so the last to set off stands for the end of the
            // shower.
            if (i == count - 1) Run(completeAction);
            EventUtil::Trigger(Events::PlayGetCoinAnim);
        });
    }
}

void FlyAnimationManager::PlayStarChestFlyCoinAnimation(int coinCount, Vec2 startPos, Vec2 endPos,
                                                        Action firstArriveAction, Action completeAction) {
    const Ref<FlyAnimationView> view = Open(Taps::Pass);
    ScrewAudioPlayer::PlayGetCoinsShowSound();
    const int count = std::min(coinCount, kMaxCoins);
    for (int i = 0; i < count; ++i)
        FlyCoin(*view, count, i / 50.f, startPos, endPos, i == 0 ? firstArriveAction : nullptr);
    // Completion hangs on the clock and not on a coin, so it comes after 2.6 seconds even if there
    // were no coins or the overlay has gone.
    Timer::DelayAction(nullptr, kCoinOverlayTime, [view, completeAction] {
        if (view) view->Close();
        Run(completeAction);
    });
}

void FlyAnimationManager::PlayRefillLifeFlyHeartAnimation(int heartCount, Vec2 startPos, Vec2 endPos,
                                                          Action arriveAction, Action completeAction) {
    const Ref<FlyAnimationView> view = OpenFor(kHeartOverlayTime, Taps::Blocked);
    for (int i = 0; i < heartCount; ++i) {
        // A lone heart has no others to spread out from, so it stays at the start until it flies.
        const Vec2 tempPos = heartCount == 1 ? startPos : GenerateRandomTemPos(startPos, heartCount);
        view->PlaySingleHeartFly(startPos, i / 12.f, tempPos, endPos, [=] {
            Run(arriveAction);
            if (i == heartCount - 1) Run(completeAction);
        });
    }
}

void FlyAnimationManager::PlayStageFullFlyCoinAnimation(const std::vector<Vec2>& listHolePos, Vec2 endPos,
                                                        Action firstArriveAction, Action completeAction) {
    const Ref<FlyAnimationView> view = OpenFor(kCoinOverlayTime, Taps::Pass);
    const int count = static_cast<int>(listHolePos.size());
    for (int i = 0; i < count; ++i) {
        view->PlayStageFullCoinFly(listHolePos[i], i / 10.f, endPos, [=] {
            // Sound and stage progress are reported once, as the first coin lands and before the
            // caller's own action. An empty list reports nothing and runs no action.
            if (i == 0) ReportBoxCoins();
            if (i == 0) Run(firstArriveAction);
            if (i == count - 1) Run(completeAction);
        });
    }
}

void FlyAnimationManager::PlayBuyToolFlyAnimation(EnumRewardItem type, Vec2 startPos, Vec2 endPos,
                                                  Action arriveAction) {
    OpenFor(kItemOverlayTime, Taps::Pass)->PlayToolItemFly(type, startPos, endPos, std::move(arriveAction));
}

void FlyAnimationManager::PlayCommonFlyAnimation(const Ref<Node>& go, Vec2 startPos, Action completeAction) {
    OpenFor(kItemOverlayTime, Taps::Pass)->PlayCommonItemFly(*go, startPos, std::move(completeAction));
}

void FlyAnimationManager::PlayAdBoxReviveAnimation(Vec2 startPos, Vec2 endPos, Action midAction,
                                                   Action completeAction) {
    Open(Taps::Blocked)->PlayAdBoxRevive(startPos, endPos, std::move(midAction), std::move(completeAction));
}

// The effect plays on after the holder has been emptied, but the board is the player's again.
void FlyAnimationManager::PlayUseMagnetAnimation(Action midAction, Action completeAction) {
    const Ref<FlyAnimationView> view = Open(Taps::Blocked);
    view->PlayMagnetAnimation(std::move(midAction), [view, completeAction] {
        // The overlay may already be gone when the completion comes; the caller's action runs
        // either way.
        if (view) view->EnableBgRaycast(false);
        Run(completeAction);
    });
}

Ref<FlyAnimationView> FlyAnimationManager::PlayScrollingTickerAnimation(const ScrollingTickerModel& model,
                                                                        Vec2 startPos, Action completeAction,
                                                                        Tween& moveTween) {
    const Ref<FlyAnimationView> view = Open(Taps::Pass);
    // The start is converted to the view's own coordinates. Tween and view both go back to the
    // caller, since no timer here closes the overlay.
    moveTween = view->PlayScrollingTickerAnimation(model, view->GetNode().ToLocal(startPos), std::move(completeAction));
    return view;
}

void FlyAnimationManager::PlayLeaderboardTokenFlyAnimation(Vec2 startPos, Vec2 endPos, Action completeAction) {
    OpenFor(kTokenOverlayTime, Taps::Pass)
        ->PlayLeaderboardTokenItemFlyAnim(startPos, endPos, std::move(completeAction));
}

void FlyAnimationManager::PlayTokenLeaderboardGetGoalAnimation(Vec2 startPos, Vec2 endPos, int tokenCount,
                                                               Action completeAction) {
    const Ref<FlyAnimationView> view = Open(Taps::Pass);
    // Capturing by reference holds because PlayTokenLeaderboardGetGoalAndClose calls this before
    // it returns and does not store it.
    const auto play = [&](Action finish) {
        view->PlayTokenLeaderboardGetGoalAnim(startPos, endPos, tokenCount, finish);
    };
    PlayTokenLeaderboardGetGoalAndClose(view, play, kStarsTimeout, std::move(completeAction));
}

void FlyAnimationManager::PlayTokenLeaderboardGetGoalAnimation(Vec2 endPos, int tokenCount, Action completeAction) {
    const Ref<FlyAnimationView> view = Open(Taps::Pass);
    const auto play = [&](Action finish) { view->PlayTokenLeaderboardGetGoalAnim(endPos, tokenCount, finish); };
    PlayTokenLeaderboardGetGoalAndClose(view, play, kAmountTimeout, std::move(completeAction));
}

// A screen waits for the completion, so the timeout outlives the overlay.
void FlyAnimationManager::PlayTokenLeaderboardGetGoalAndClose(const Ref<FlyAnimationView>& view,
                                                              const std::function<void(Action)>& playAnim,
                                                              float fallbackSeconds, Action completeAction) {
    // Copies of this go to the animation and to the timer. They share one flag through the
    // pointer, so whichever comes first runs the completion and closes the overlay, and the later
    // one does nothing. A plain bool would be copied along and let both through.
    const Action finish = [view, completeAction, finished = std::make_shared<bool>(false)] {
        if (std::exchange(*finished, true)) return;
        Run(completeAction);
        if (view) view->Close();
    };
    playAnim(finish);
    Timer::DelayAction(nullptr, fallbackSeconds, finish);
}

void FlyAnimationManager::ForceCloseAnimView() {
    // Does nothing when no overlay is open.
    if (const Ref<Node> overlay = UIManager::Instance().GetPopupUI(FlyAnimationView::kPath))
        overlay->Get<FlyAnimationView>()->Close();
}

}  // namespace nuvora
