/*
 * Spawns the flying items of one overlay under `_content`, moves them with tweens and runs the
 * caller's action on arrival. Delayed launches and the callers' actions go through `WhileOpen`, so
 * setting `_closed` silences them together. Coins and hearts end in `Land`, which swaps the
 * picture for the burst. The ad box, the magnet and the ticker close the overlay themselves; after
 * the other flights it stays open until `Close` is called from outside.
 */
#include "economy/fly/fly_animation_view.h"

#include <utility>

#include "board/flow/scrolling_ticker_item.h"
#include "economy/fly/fly_coin_item.h"
#include "economy/fly/fly_tool_item.h"
#include "economy/fly/likeness.h"
#include "economy/fly/token_leaderboard_collect_token_anim.h"
#include "economy/fly/token_leaderboard_get_goal_animation.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/bezier_utils.h"
#include "foundation/core/event_util.h"
#include "foundation/core/timer.h"
#include "foundation/ui/ui_manager.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr float kBoxCoinScale = 1.2f;
/// A heart sinks by this much before it darts off.
constexpr float kHeartDip = 0.59f;
// Furthest the bend of a heart's curve may lie to either side of the midpoint: with the midpoint
// at x = 3 it falls between 1 and 5.
constexpr float kHeartSwerve = 2;
constexpr int kHeartCurveSegments = 10;
constexpr float kToolHopTime = 0.25f;
constexpr float kToolLandingScale = 0.48f;
constexpr Vec2 kRiseStart{0, 0.675f};
constexpr Vec2 kRise{0, 210};
constexpr float kAdBoxBackdropAlpha = 0.8f;

}  // namespace

NV_REGISTER(FlyAnimationView)

Ref<FlyAnimationView> FlyAnimationView::Create() { return UIManager::Instance().OpenUI<FlyAnimationView>(kPath); }

void FlyAnimationView::RestartChildParticles(const Node& root) {
    for (const Ref<ParticleEmitter>& emitter : root.GetAllInChildren<ParticleEmitter>()) {
        emitter->Stop();
        emitter->Clear();
        emitter->Play();
    }
}

void FlyAnimationView::EnableBgRaycast(bool isEnable) { _bg->SetRaycastTarget(isEnable); }

void FlyAnimationView::Close() {
    // The flag is set before anything is destroyed, so from here on a second call returns at once
    // and actions wrapped in `WhileOpen` do nothing. This also lets an action passed to
    // `ThenClose` close the overlay itself.
    if (std::exchange(_closed, true) || !Alive()) return;
    DestroyChildren(*_content);
    UIManager::Instance().CloseUIWithoutLayer(&GetNode());
}

// After `delay` the flight takes 0.8 s plus `interval`: 1/3 s to `tempPos`, the hover, then 28/60
// s to the target. With a delay of 0.1 and an interval of 0.2 the coin lands at 1.1 s.
void FlyAnimationView::PlaySingleCoinFly(Vec2 startPos, float delay, Vec2 tempPos, Vec2 targetPos, float interval,
                                         Action arriveAction) {
    // The coin is made when the delay is over, so none sits waiting at `startPos`. The arguments
    // are captured by copy because the method has returned by then.
    const auto launch = [=, this] {
        const Ref<FlyCoinItem> coin = CreateCoinItem();
        coin->GetNode().SetWorldPosition(startPos);
        // Whether a coin shows its trail is drawn by lot once it has scattered, so coins of one
        // shower can differ.
        const Tween flight = Tween::Sequence(coin)
                                 .Append(Tween::MoveTo(coin, tempPos, 1 / 3.f).Ease(Ease::InOutSine))
                                 .AppendCallback([coin] { coin->ShowTail(Random::Range(0, 2) == 0); })
                                 .AppendInterval(interval)
                                 .Append(Tween::MoveTo(coin, targetPos, 28 / 60.f).Ease(Ease::InOutSine));
        Land(flight, coin, arriveAction);
    };
    // If the overlay closes during the delay, no coin is spawned into it.
    Timer::DelayAction(this, delay, WhileOpen(launch));
}

void FlyAnimationView::PlayStageFullCoinFly(Vec2 startPos, float delay, Vec2 targetPos, Action arriveAction) {
    const auto launch = [=, this] {
        const Ref<FlyCoinItem> coin = CreateCoinItem();
        coin->SetScale(kBoxCoinScale);
        coin->GetNode().SetWorldPosition(startPos);
        // `InBack` first draws the coin back from the target and then shoots it there, all within
        // the 0.8 s.
        Land(Tween::MoveTo(coin, targetPos, 0.8f).Ease(Ease::InBack), coin, arriveAction);
    };
    Timer::DelayAction(this, delay, WhileOpen(launch));
}

void FlyAnimationView::PlaySingleHeartFly(Vec2 startPos, float delay, Vec2 tempPos, Vec2 targetPos,
                                          Action arriveAction) {
    const auto launch = [=, this] {
        const Ref<FlyCoinItem> heart = CreateHeartItem();
        heart->GetNode().SetWorldPosition(startPos);
        // The heart settles 15% of the way back towards its start. With `startPos` at y = 0 and
        // `tempPos` at y = 1 it rests at 0.85 and dips to 0.26 before it darts off.
        const Vec2 rest = Lerp(tempPos, startPos, 0.15f);
        const Vec2 dip = rest + Vec2{Random::Range(0.05f, 0.15f), -kHeartDip};
        const Vec2 bend = (dip + targetPos) / 2.f + Vec2{Random::Range(-kHeartSwerve, kHeartSwerve), 0};
        const std::vector<Vec2> curve = BezierUtils::GetBezierPath(dip, {bend}, targetPos, kHeartCurveSegments);
        // The four moves add up to 7/6 s. The scaling is inserted beside them from time 0 and ends
        // after 23/60 s, so it does not lengthen the flight.
        const Tween flight = Tween::Sequence(heart)
                                 .Append(Tween::MoveTo(heart, tempPos, 1 / 3.f))
                                 .Append(Tween::MoveTo(heart, rest, 1 / 3.f))
                                 .Append(Tween::MoveTo(heart, dip, 1 / 6.f))
                                 .Append(Tween::Path(heart, curve, 1 / 3.f))
                                 .Insert(0, Tween::ScaleTo(heart, 1.2f, 1 / 6.f).From(0.1f))
                                 .Insert(1 / 6.f, Tween::ScaleTo(heart, 1.f, 13 / 60.f));
        Land(flight, heart, arriveAction);
    };
    Timer::DelayAction(this, delay, WhileOpen(launch));
}

void FlyAnimationView::PlayToolItemFly(EnumRewardItem type, Vec2 startPos, Vec2 endPos, Action arriveAction) {
    const Ref<FlyToolItem> tool = CreateToolItem(type);
    // The caller's action runs before the two events, so their listeners meet whatever it has
    // changed. If the overlay closes before the landing, neither event is sent. The node itself
    // stays until the overlay closes, which leaves the burst time to play.
    const auto arrive = [=] {
        tool->ShowLizi();
        tool->HideIcon();
        ScrewAudioPlayer::PlayFlyBoosterSound();
        if (arriveAction) arriveAction();
        EventUtil::Trigger(Events::OnToolFlyArrived, type);
        EventUtil::Trigger(Events::OnToolNumChanged, type);
    };
    // Slowing towards the top and speeding up from there makes the two moves look like one throw
    // of half a second. The shrinking is joined to the dive alone.
    Tween::Sequence(tool)
        .Append(Tween::MoveTo(tool, startPos + tool->GetFlyTempPos(), kToolHopTime).Ease(Ease::OutQuad))
        .Append(Tween::MoveTo(tool, endPos, kToolHopTime).Ease(Ease::InQuad))
        .Join(Tween::ScaleTo(tool, kToolLandingScale, kToolHopTime).Ease(Ease::InQuad))
        .OnComplete(this, WhileOpen(arrive));
}

void FlyAnimationView::PlayCommonItemFly(const Node& go, Vec2 startPos, Action completeAction) {
    ScrewAudioPlayer::PlayFlyBoosterSound();
    const Ref<Node> copy = CreateLikeness(go, _content);
    // `CreateLikeness` has copied the source's local position, which was relative to another
    // parent, so the place is set anew.
    copy->SetWorldPosition(startPos + kRiseStart);
    // The rise ends at 0.1 + 5/6 s and the fade at 0.5 + 13/30 s, both about 0.93 s, so the
    // likeness vanishes just as it stops. Its scale goes from 0.2 to 0.7 whatever the scale of the
    // source.
    Tween::Sequence(copy)
        .Append(Tween::ScaleTo(copy, 0.7f, 1 / 6.f).From(0.2f))
        .Insert(0.1f, Tween::MoveBy(copy, kRise, 5 / 6.f))
        .Insert(0.5f, Tween::FadeTo(copy->Add<CanvasGroup>(), 0, 13 / 30.f))
        .OnComplete(this, WhileOpen(std::move(completeAction)));
}

void FlyAnimationView::PlayAdBoxRevive(Vec2 startPos, Vec2 endPos, Action midAction, Action arriveAction) {
    const Ref<Node> box = SpawnAt("UI/FlyAnimation/FlyAdBoxItem", startPos);
    _bg->SetAlpha(kAdBoxBackdropAlpha);
    // The box pops up and waits until about 0.58 s, then flies until 0.9 s. The backdrop has faded
    // out by 0.7 s, so `midAction` at 0.8 s runs with the backdrop gone and the box still on its
    // way.
    Tween::Sequence(box)
        .Append(Tween::ScaleTo(box, 1.1f, 1 / 6.f).From(0.3f).Ease(Ease::InOutSine))
        .Append(Tween::ScaleTo(box, 1.f, 1 / 6.f).Ease(Ease::InOutSine))
        .AppendInterval(0.25f)
        .Append(Tween::MoveTo(box, endPos, 19 / 60.f).Ease(Ease::InBack))
        .Join(Tween::ScaleTo(box, 0.8f, 19 / 60.f).Ease(Ease::InOutSine))
        .Join(Tween::FadeTo(_bg, 0, 7 / 60.f).Ease(Ease::InOutSine))
        .InsertCallback(0.8f, WhileOpen(std::move(midAction)))
        .OnComplete(this, ThenClose(std::move(arriveAction)));
}

void FlyAnimationView::PlayMagnetAnimation(Action midAction, Action completeAction) {
    SpawnAt("Game/Effect/xitieci_daoju", Vec2(0));
    ScrewAudioPlayer::PlayMagnetFlySound();
    // `completeAction` comes at about 1.27 s, but the overlay closes at 2 s, so the caller can go
    // on while it is still open. The closing is a step of its own and does not depend on either
    // action.
    Tween::Sequence(this)
        .InsertCallback(2 / 3.f, ScrewAudioPlayer::PlayMagnetActiveSound)
        .InsertCallback(1, WhileOpen(std::move(midAction)))
        .InsertCallback(76 / 60.f, WhileOpen(std::move(completeAction)))
        .InsertCallback(2, [this] { Close(); });
}

Tween FlyAnimationView::PlayScrollingTickerAnimation(const ScrollingTickerModel& model, Vec2 startPos,
                                                     Action completeAction) {
    const Ref<ScrollingTickerItem> line = Spawn("UI/FlyAnimation/ScrollingTickerItem")->Get<ScrollingTickerItem>();
    // Only the height of `startPos` is passed on. The closing hangs on the completion given to
    // `Scroll`.
    return line->Scroll(model, *_content, startPos.y, ThenClose(std::move(completeAction)));
}

void FlyAnimationView::PlayLeaderboardTokenItemFlyAnim(Vec2 startPos, Vec2 endPos, Action completeAction) {
    const Ref<Node> token = SpawnAt("UI/FlyAnimation/FlyLeaderboardTokenItem", startPos);
    RestartChildParticles(*token);
    // Here the event goes out before the caller's action, the other way round from a booster. The
    // token is only hidden; it is destroyed with the overlay.
    const auto arrive = [token, completeAction] {
        token->SetActive(false);
        ScrewAudioPlayer::PlayRankCollectSun02Sound();
        EventUtil::Trigger(Events::OnLeaderboardTokenFlyAnimCompleted);
        if (completeAction) completeAction();
    };
    // The token swells and pauses for 26/60 s, then flies and shrinks together for 25/60 s,
    // landing after 0.85 s.
    Tween::Sequence(token)
        .Append(Tween::ScaleTo(token, 0.98f, 8 / 60.f).From(0.7f))
        .Append(Tween::ScaleTo(token, 0.91f, 5 / 60.f))
        .AppendInterval(13 / 60.f)
        .Append(Tween::ScaleTo(token, 0.8f, 25 / 60.f))
        .Join(Tween::MoveTo(token, endPos, 25 / 60.f))
        .OnComplete(this, WhileOpen(arrive));
}

void FlyAnimationView::PlayTokenLeaderboardGetGoalAnim(Vec2 startPos, Vec2 endPos, int tokenCount,
                                                       Action completeAction) {
    const Ref<Node> stars = Spawn("UI/FlyAnimation/TokenLeaderboardGetGoalAnimation");
    // The end removes the star node alone, so the overlay is left for the caller to close.
    stars->Get<TokenLeaderboardGetGoalAnimation>()->Play(startPos, endPos, tokenCount,
                                                         ThenDestroy(std::move(completeAction), stars));
}

void FlyAnimationView::PlayTokenLeaderboardGetGoalAnim(Vec2 endPos, int tokenCount, Action completeAction) {
    const Ref<Node> amount = SpawnAt("UI/FlyAnimation/TokenLeaderboardCollectTokenAnim", endPos);
    amount->Get<TokenLeaderboardCollectTokenAnim>()->Play(tokenCount, ThenDestroy(std::move(completeAction), amount));
}

Ref<FlyCoinItem> FlyAnimationView::CreateCoinItem() { return Spawn("UI/FlyAnimation/FlyCoinItem")->Get<FlyCoinItem>(); }

// The heart's template carries a `FlyCoinItem` too, which is why `Land` can finish both.
Ref<FlyCoinItem> FlyAnimationView::CreateHeartItem() {
    return Spawn("UI/FlyAnimation/FlyHeartItem")->Get<FlyCoinItem>();
}

Ref<FlyCoinItem> FlyAnimationView::CreateStarItem(Vec2 startPos) {
    return SpawnAt("UI/FlyAnimation/FlyStarItem", startPos)->Get<FlyCoinItem>();
}

Ref<FlyToolItem> FlyAnimationView::CreateToolItem(EnumRewardItem type) {
    const Ref<FlyToolItem> tool = Spawn("UI/FlyAnimation/FlyToolItem")->Get<FlyToolItem>();
    // Has to happen before the flight is built, since `GetFlyTempPos` depends on the type.
    tool->Init(type);
    return tool;
}

Ref<Node> FlyAnimationView::Spawn(std::string_view key) { return Instantiate(key, _content); }

Ref<Node> FlyAnimationView::SpawnAt(std::string_view key, Vec2 position) {
    const Ref<Node> item = Spawn(key);
    item->SetWorldPosition(position);
    return item;
}

// `WhileAlive` covers an overlay that has been destroyed, `_closed` one that has been told to
// close. An empty action is accepted, so callers need not test theirs.
Action FlyAnimationView::WhileOpen(Action action) {
    return WhileAlive(this, [this, action = std::move(action)] {
        if (!_closed && action) action();
    });
}

// The action runs while the overlay is still open, but `Close` follows at once, so a flight that
// the action starts in this same overlay is lost. If the overlay was closed earlier, the action
// does not run either.
Action FlyAnimationView::ThenClose(Action action) {
    return WhileOpen([this, action = std::move(action)] {
        if (action) action();
        Close();
    });
}

// Holds a reference to the item until the action has run, and destroys the item only after that.
Action FlyAnimationView::ThenDestroy(Action action, const Ref<Node>& item) {
    return WhileOpen([item, action = std::move(action)] {
        if (action) action();
        Destroy(item);
    });
}

// The item is changed before the action runs, because the action may close the overlay and so
// destroy the item. It is not removed here: its burst still has to play.
void FlyAnimationView::Land(const Tween& flight, const Ref<FlyCoinItem>& item, Action arriveAction) {
    const auto arrive = [item, arriveAction = std::move(arriveAction)] {
        item->HideCoin();
        item->ShowLizi();
        if (arriveAction) arriveAction();
    };
    flight.OnComplete(this, WhileOpen(arrive));
}

}  // namespace nuvora
