#include "economy/daily/daily_reward_icon.h"

#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

/// Single icons are drawn about half as large as the coin piles.
constexpr float kIconToPile = 2;

}  // namespace

void DailyRewardIcon::Show(Image& image, const CommonReward& reward) const {
    const Asset<Sprite> icon = RewardHelper::GetRewardIcon(reward);
    image.SetSprite(icon ? icon : RewardHelper::IconOf(reward.rewardItem));
    image.SetNativeSize();
    const float scale = reward.rewardItem == EnumRewardItem::Coins ? coinScale : otherScale * kIconToPile;
    image.GetNode().SetSize(image.GetNode().Size() * scale);
}

}  // namespace nuvora
