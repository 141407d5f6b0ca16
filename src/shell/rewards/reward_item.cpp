/*
 * Fills one reward tile and animates it. `Init` ties the tile to a reward record, from which the
 * count text and the flight's target are worked out. The coin pack methods set only the picture
 * and the number, and leave that record as it was.
 */
#include "shell/rewards/reward_item.h"

#include "base/math.h"
#include "board/flow/game_play_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_manager.h"
#include "shell/home/coin_panel.h"
#include "shell/home/home_view.h"
#include "shell/home/life_panel.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

constexpr Color kDoubledColor = Color::Rgb(0xFFEA31);
/// As a share of the way to the target.
constexpr float kBackSwing = 0.2f;

}  // namespace

NV_REGISTER(RewardItem)

void RewardItem::Init(std::shared_ptr<CommonReward> reward) {
    _reward = std::move(reward);
    _icon->SetSprite(RewardHelper::IconOf(_reward->rewardItem));
    ShowCount();
}

void RewardItem::InitForPack(int iconId, int count, bool large) {
    const size_t glitter = RewardHelper::GlitterOf(iconId);
    // A tile may have fewer glitters than there are pack sizes, or none, so the index is checked
    // first.
    if (glitter < _goPS.size()) _goPS[glitter]->SetActive(true);
    InitForCoinsOnly(RewardHelper::CoinPile(iconId, large), count);
}

void RewardItem::InitForCoinsOnly(Asset<Sprite> sprite, int count) {
    _icon->SetSprite(std::move(sprite));
    // Comes after the sprite is set, because the size is taken from it.
    _icon->SetNativeSize();
    _num->SetText(std::to_string(count));
}

void RewardItem::SetCount(int count) {
    _icon->SetNativeSize();
    SetCount("x" + std::to_string(count));
}

void RewardItem::SetCount(std::string countStr) { _num->SetText(std::move(countStr)); }

void RewardItem::ShowCount() {
    const EnumRewardItem kind = _reward->rewardItem;
    // Coins and endless life are written without an "x", and stand centred.
    if (kind == EnumRewardItem::Coins || kind == EnumRewardItem::InfiniteLife) _num->SetAlign(TextAlign::Center);
    _num->SetText(GetCountText(_reward->count));
}

std::string RewardItem::GetCountText(int count) const {
    // Having no ads is not counted, so the tile shows no number.
    if (_reward->rewardItem == EnumRewardItem::NoAds) return "";
    return RewardHelper::GetRewardCountStr(CommonReward(_reward->rewardItem, count), "x");
}

// The record changes only when the callback runs, a third of a second after the call. Until then
// `Reward` still gives the old count, and so does any holder of the shared record.
void RewardItem::Double() {
    Tween::Sequence(this)
        .AppendInterval(1 / 3.f)
        .AppendCallback([this] {
            _num->SetColor(kDoubledColor);
            // Held at the end of int rather than wrapped below nothing: a table's count may already stand there.
            _reward->count = SumToInt(_reward->count, _reward->count);
            ShowCount();
        })
        .Append(Tween::ScaleTo(_num, 1.8f, 11 / 60.f).Ease(Ease::InOutSine))
        .AppendInterval(1 / 6.f)
        .Append(Tween::ScaleTo(_num, 1.f, 7 / 60.f).Ease(Ease::InOutSine));
}

// Both ends of the path are fixed at the call, before the delay, so a target that moves later is
// not followed. The tile backs off for 1/6 s and then flies for 5/12 s, while it shrinks to 0.6 of
// full scale.
void RewardItem::FlyToTarget(float delayTime) {
    const Vec2 target = Target();
    // The negative share leads past the start, away from the target: from x = 100 towards 600, the
    // tile first backs off to 0.
    const Vec2 backSwing = Lerp(GetNode().WorldPosition(), target, -kBackSwing);
    Tween::Sequence(this)
        .RealTime()
        .AppendInterval(delayTime)
        .Append(Tween::MoveTo(this, backSwing, 1 / 6.f).Ease(Ease::InOutSine))
        .Append(Tween::MoveTo(this, target, 5 / 12.f).Ease(Ease::InOutSine))
        .Join(Tween::ScaleTo(this, 0.6f, 0.5f));
}

// The home view is asked for only outside a level. There lives go to the heart and coins to the
// coin counter; every other kind goes to the play button.
Vec2 RewardItem::Target() const {
    if (GamePlayController::Instance().IsInGame()) return Vec2(0);
    const Ref<HomeView> home = UIManager::Instance().GetHomeView();
    if (_reward->rewardItem == EnumRewardItem::Life) return home->GetLifePanel()->HeartIconTrans()->WorldPosition();
    if (_reward->rewardItem == EnumRewardItem::Coins) return home->GetCoinPanel()->TsfCoin()->WorldPosition();
    return home->PlayButton()->WorldPosition();
}

}  // namespace nuvora
