/*
 * Chooses sprites and count texts from a reward's kind and count. The two `GetRewardIcon`
 * overloads differ: a `CommonReward` of coins gets a pile by its count, while a `Pair` gets the
 * plain coin icon. Both forms of the count text share one set of rules.
 */
#include "shell/rewards/reward_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "economy/shop/shop_controller.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

using enum EnumRewardItem;

/// The counts from which the second to the sixth pile are shown.
constexpr std::array kPileSteps = {25, 50, 100, 200, 500};

// Counts the steps that `coins` has reached, so the steps must stay in ascending order. 24 coins
// give pile 1, 25 give pile 2, 100 give pile 4, and 500 or more give pile 6.
int PileFor(int coins) {
    return 1 + static_cast<int>(std::ranges::upper_bound(kPileSteps, coins) - kPileSteps.begin());
}

bool IsBooster(EnumRewardItem kind) { return kind == Hole || kind == Hammer || kind == Magnet; }

}  // namespace

Asset<Sprite> RewardHelper::IconOf(EnumRewardItem kind) {
    // The sprite's name follows the enumerator's, so renaming a kind needs a matching sprite in
    // the atlas.
    return ResourceLoadHelper::LoadAtlasSprite("Common", fmt::format("Icon_{}", EnumName(kind)));
}

Asset<Sprite> RewardHelper::CoinPile(int iconId, bool large) {
    return ResourceLoadHelper::LoadAtlasSprite("Shop", fmt::format("Screw_Store_Icon{}{}", iconId, large ? "-1" : ""));
}

size_t RewardHelper::GlitterOf(int iconId) {
    if (iconId == 1 || iconId == 2) return 0;
    return iconId == 3 ? 1 : 2;
}

Asset<Sprite> RewardHelper::GetRewardIcon(const CommonReward& reward) {
    if (reward.rewardItem == Coins) return CoinPile(PileFor(reward.count));
    return IsBooster(reward.rewardItem) ? IconOf(reward.rewardItem) : nullptr;
}

Asset<Sprite> RewardHelper::GetRewardIcon(Pair reward) {
    const auto kind = static_cast<EnumRewardItem>(reward.first);
    return kind == Coins || kind == TokenLeaderboardFrame || IsBooster(kind) ? IconOf(kind) : nullptr;
}

std::string RewardHelper::GetRewardCountStr(const CommonReward& reward, const std::string& prefix) {
    // This count is a time in seconds, so it is written as a duration.
    if (reward.rewardItem == InfiniteLife) return ShopController::GetInfiniteLifeTimeStr(reward.count, true);
    if (reward.rewardItem == Coins) return std::to_string(reward.count);
    // Boosters show "x" whatever the prefix: three hammers read "x3" even when the caller passes
    // none.
    return (IsBooster(reward.rewardItem) ? "x" : prefix) + std::to_string(reward.count);
}

std::string RewardHelper::GetRewardCountStr(Pair reward, const std::string& prefix) {
    return GetRewardCountStr(CommonReward(static_cast<EnumRewardItem>(reward.first), reward.second), prefix);
}

}  // namespace nuvora
