/// The picture and the count text of a reward, the same on every screen.
#pragma once

#include <string>
#include <utility>

#include "board/data/common_reward.h"
#include "engine/assets/asset.h"

namespace nuvora {

class Sprite;

class RewardHelper final {
public:
    /// A reward as (kind, count).
    using Pair = std::pair<int, int>;

    /// The plain icon of any kind.
    static Asset<Sprite> IconOf(EnumRewardItem kind);
    /// The shop's coin piles, from 1 to 6.
    static Asset<Sprite> CoinPile(int iconId, bool large = false);
    /// Which of three glitters suits that pile: 0 for the small ones, 2 for the large.
    static size_t GlitterOf(int iconId);

    /// Null for anything but boosters and coins, whose pile grows with the count.
    static Asset<Sprite> GetRewardIcon(const CommonReward& reward);
    /// Null for anything but boosters, coins and the leaderboard's frame.
    static Asset<Sprite> GetRewardIcon(Pair reward);
    /// The prefix serves the kinds that have no notation of their own.
    static std::string GetRewardCountStr(const CommonReward& reward, const std::string& prefix = "");
    static std::string GetRewardCountStr(Pair reward, const std::string& prefix = "");
    /// Whether the kind's count is in seconds.
    static bool CheckRewardIsTime(int id) { return id == static_cast<int>(EnumRewardItem::InfiniteLife); }
};

}  // namespace nuvora
