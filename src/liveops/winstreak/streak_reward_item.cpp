/*
 * Shows a reward's icon and amount. The amount's form depends on the kind: 3 hammers read "x3",
 * 100 coins read "100", infinite life reads as a time, and other kinds get no text.
 */
#include "liveops/winstreak/streak_reward_item.h"

#include <fmt/core.h>

#include "economy/shop/shop_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "shell/rewards/reward_helper.h"

namespace nuvora {
namespace {

std::string CountText(const CommonReward& reward) {
    switch (reward.rewardItem) {
        case EnumRewardItem::Coins:
            return std::to_string(reward.count);
        case EnumRewardItem::InfiniteLife:
            return ShopController::GetInfiniteLifeTimeStr(reward.count, true);
        case EnumRewardItem::Hole:
        case EnumRewardItem::Hammer:
        case EnumRewardItem::Magnet:
            return fmt::format("x{0}", reward.count);
        default:
            return {};
    }
}

}  // namespace

NV_REGISTER(StreakRewardItem)

void StreakRewardItem::SetReward(const CommonReward& reward) {
    // This relies on the order of EnumRewardItem: kinds before Hole keep the picture that their
    // template has.
    if (reward.rewardItem >= EnumRewardItem::Hole) _imgIcon->SetSprite(RewardHelper::GetRewardIcon(reward));
    _txtNum->SetText(CountText(reward));
}

}  // namespace nuvora
