/*
 * Shows one reward as an icon with a count and plays its effects, from the glow to the flight
 * home. `Init` has to come first, since the kind of reward decides which of the two labels is in
 * use and where the item flies. The effects are tweens that change only what is seen. The flight
 * ends in `OnArrived`, which hides the parts and, for coins, announces the player's total.
 */
#include "liveops/framework/activity_chest_reward_item.h"

#include "board/data/player_data_controller.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"
#include "shell/home/life_panel.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

constexpr float kGlowInTime = 0.3f;
constexpr float kCountInTime = 0.05f;
constexpr float kFadeOutTime = 1.f / 3;
constexpr float kBobHeight = 20;
constexpr float kBobTime = 4.f / 3;
constexpr float kTurnTime = 10;
constexpr Color kDoubledColor{1, 234.f / 255, 49.f / 255, 1};
constexpr float kDoubledScale = 1.8f;
constexpr float kWindUpShare = 0.2f;
constexpr float kArrivalScale = 0.6f;

Tween Soft(const Tween& tween) { return tween.Ease(Ease::InOutSine); }

}  // namespace

NV_REGISTER(ActivityChestRewardItem)

Ref<ActivityChestRewardItem> ActivityChestRewardItem::Init(RewardPair reward) {
    _reward = reward;
    const Asset<Sprite> icon = RewardHelper::GetRewardIcon(reward);
    // A reward without an icon of its own shows the general icon of its kind.
    _imgIcon->SetSprite(icon ? icon : RewardHelper::IconOf(Kind()));
    for (const Ref<Text>& label : {_tmpCount, _tmpMidCount}) {
        // Running tweens are stopped first, or they would go on changing the scale and alpha that
        // are reset below.
        Tween::KillAll(label);
        label->GetNode().SetScale(1);
        label->SetAlpha(1);
        label->SetText(RewardHelper::GetRewardCountStr(reward, "x"));
        label->GetNode().SetActive(label.Get() == VisibleCount().Get());
    }
    _imgLight1->SetAlpha(0);
    _imgLight2->SetAlpha(0);
    return this;
}

const Ref<Text>& ActivityChestRewardItem::VisibleCount() const {
    // Coins and infinite life use the centred label, other kinds the one in the corner. `Init`
    // fills both but leaves only this one active, so effects on the count must go through here.
    return Kind() == EnumRewardItem::Coins || Kind() == EnumRewardItem::InfiniteLife ? _tmpMidCount : _tmpCount;
}

void ActivityChestRewardItem::FadeGlows(float alpha, float duration) {
    Soft(Tween::FadeTo(_imgLight1, alpha, duration));
    Soft(Tween::FadeTo(_imgLight2, alpha, duration));
}

void ActivityChestRewardItem::Light() {
    FadeGlows(1, kGlowInTime);
    Soft(Tween::FadeTo(VisibleCount(), 1, kCountInTime));
}

void ActivityChestRewardItem::Idle() {
    Soft(Tween::MoveBy(this, {0, kBobHeight}, kBobTime)).Loops(Tween::kForever, LoopType::Yoyo);
}

void ActivityChestRewardItem::StopIdle() {
    FadeGlows(0, kFadeOutTime);
    // Only the glows and the count fade; the movement begun by `Idle` is not touched here.
    Soft(Tween::FadeTo(VisibleCount(), 0, kFadeOutTime));
}

void ActivityChestRewardItem::Double() {
    const auto showDoubled = [this] {
        // `_reward` keeps the single count, so a second call does not double again: 50 gives the
        // text for 100 both times.
        VisibleCount()->SetText(RewardHelper::GetRewardCountStr(RewardPair{_reward.first, 2 * _reward.second}, "x"));
        VisibleCount()->SetColor(kDoubledColor);
    };
    // The text changes after 1/3 second, just before the label grows. Growing, holding and
    // shrinking bring the whole to 0.8 seconds, and then the particles play.
    Tween::Sequence(this)
        .AppendInterval(1.f / 3)
        .AppendCallback(showDoubled)
        .Append(Soft(Tween::ScaleTo(VisibleCount(), kDoubledScale, 11.f / 60)))
        .AppendInterval(1.f / 6)
        .Append(Soft(Tween::ScaleTo(VisibleCount(), 1.f, 7.f / 60)))
        .OnComplete(this, [this] { _psDouble2->Play(); });
}

void ActivityChestRewardItem::StartRotate() {
    // Without this, a second call would leave two endless tweens turning the same light.
    StopRotate();
    _imgLight2->GetNode().SetRotation(0);
    _rotateAnim = Tween::RotateBy(_imgLight2, -360, kTurnTime).Loops(Tween::kForever);
}

Vec2 ActivityChestRewardItem::FlyTarget() const {
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    // Away from the home screen there is no counter to fly to, so the origin serves as the target.
    if (!home || !UIManager::Instance().IsInHome()) return Vec2(0);
    if (Kind() == EnumRewardItem::Life) return home->GetLifePanel()->HeartIconTrans()->WorldPosition();
    if (Kind() == EnumRewardItem::Coins) return home->GetCoinPanel()->TsfCoin()->WorldPosition();
    // Infinite life lands here too, as only `Life` itself goes to the heart.
    return home->PlayButton()->WorldPosition();
}

void ActivityChestRewardItem::FlyToTarget(float delayTime) {
    // Both points are taken at the call, not after the delay, so a later move of the item or its
    // target is not followed.
    const Vec2 start = GetNode().WorldPosition();
    const Vec2 target = FlyTarget();
    // The item first backs away by a fifth of the distance: with the target 500 to the right, it
    // moves 100 to the left. The shrinking starts with the second move and outlasts it by 1/12
    // second, so `OnArrived` runs 2/3 second after the delay.
    Tween::Sequence(this)
        .RealTime()
        .AppendInterval(delayTime)
        .Append(Soft(Tween::MoveTo(this, start - (target - start) * kWindUpShare, 1.f / 6)))
        .Append(Soft(Tween::MoveTo(this, target, 5.f / 12)))
        .Join(Tween::ScaleTo(this, kArrivalScale, 0.5f))
        .OnComplete(this, [this] { OnArrived(); });
}

void ActivityChestRewardItem::OnArrived() {
    if (Kind() == EnumRewardItem::Coins)
        EventUtil::Trigger(Events::OnCoinChanged, PlayerDataController::Instance().Coin());
    _psDouble2->Play();
    // The parts are hidden one by one and the item's own node stays active, because the particles
    // have only just started.
    _imgIcon->GetNode().SetActive(false);
    _light->SetActive(false);
    VisibleCount()->GetNode().SetActive(false);
}

}  // namespace nuvora
