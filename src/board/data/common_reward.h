/// The kinds of thing a player can be given, and one such gift.
#pragma once

#include <climits>
#include <string>

#include "base/reflect.h"

namespace nuvora {

enum class EnumRewardItem {
    None = 0,
    Coins = 1,
    Life = 2,
    InfiniteLife = 3,
    NoAds = 4,
    Hole = 11,
    Hammer = 12,
    Magnet = 13,
    TokenLeaderboardFrame = 101,
};
NV_ENUM(EnumRewardItem, None, Coins, Life, InfiniteLife, NoAds, Hole, Hammer, Magnet, TokenLeaderboardFrame)

/// A reward as the activities' configuration writes it.
struct CommonRewardConfig {
    int id = 0;
    int count = 0;

    NV_RECORD(CommonRewardConfig, id, count)
    NV_RANGES({"count", 0, INT_MAX, OutOfRange::Clamp})
};

struct CommonReward {
    EnumRewardItem rewardItem = EnumRewardItem::None;
    int count = 0;

    CommonReward() = default;
    CommonReward(EnumRewardItem item, int count) : rewardItem(item), count(count) {}
    explicit CommonReward(const CommonRewardConfig& config)
        : CommonReward(static_cast<EnumRewardItem>(config.id), config.count) {}

    bool operator==(const CommonReward&) const = default;

    NV_RECORD(CommonReward, rewardItem, count)
    NV_RANGES({"count", 0, INT_MAX, OutOfRange::Clamp})
};

/// Why a reward was given, for analytics: `{"level"}`, or with the activity that paid it.
struct RewardSource {
    std::string reason;
    int rewardStage = 0;
    float currentProgress = 0;
    std::string activityId = {};
    std::string activityName = {};
    int activitySeason = 0;
};

}  // namespace nuvora
