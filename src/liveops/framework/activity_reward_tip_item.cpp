/*
 * Fills one reward cell with its icon and count, and places the count to suit the kind of reward.
 */
#include "liveops/framework/activity_reward_tip_item.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

constexpr Vec2 kCentredCount{0, -22};
constexpr Vec2 kCornerCount{15, -22};

}  // namespace

NV_REGISTER(ActivityRewardTipItem)

Ref<ActivityRewardTipItem> ActivityRewardTipItem::Init(RewardPair reward, const std::string& prefix) {
    const auto kind = static_cast<EnumRewardItem>(reward.first);
    const Asset<Sprite> icon = RewardHelper::GetRewardIcon(reward);
    // A reward without an icon of its own shows the one of its kind.
    _imgIcon->SetSprite(icon ? icon : RewardHelper::IconOf(kind));
    _tmpCount->SetText(RewardHelper::GetRewardCountStr(reward, prefix));
    const bool isCentred = kind == EnumRewardItem::Coins || kind == EnumRewardItem::InfiniteLife;
    // Coins and infinite life have the count at x 0; other kinds have it 15 to the right.
    _tmpCount->GetNode().SetPosition(isCentred ? kCentredCount : kCornerCount);
    return this;
}

}  // namespace nuvora
