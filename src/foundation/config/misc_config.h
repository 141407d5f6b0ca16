/// The section of the remote configuration that holds prices, thresholds and switches. The server sends a few more
/// than the game reads.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/reflect.h"

namespace nuvora {

/// The gate of a feature.
struct ActivityOpenConfig {
    bool isLock = false;
    int level_limit = 0;
    int preview_limit = 0;
    NV_RECORD(ActivityOpenConfig, isLock, level_limit, preview_limit)
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp}, {"preview_limit", 0, INT_MAX, OutOfRange::Clamp})
};

struct AdGroupConfig {
    std::string adUnitId;
    NV_RECORD(AdGroupConfig, adUnitId)
};

struct AdConfig {
    bool CanInterstitialReplaceVideo = false;
    std::optional<std::vector<AdGroupConfig>> VideoGroups;
    std::optional<std::vector<AdGroupConfig>> InterstitialGroups;
    NV_RECORD(AdConfig, CanInterstitialReplaceVideo, VideoGroups, InterstitialGroups)
};

struct MiscConfig {
    /// Interstitials between two showings of the offer to remove them.
    int showRemoveInterstitialViewDuration = 10;
    int daily_auto_show_remove_interstitial_count = 3;
    /// Below this level index the game goes from level to level without stopping at home.
    int back_home_level = 12;
    int initial_coins = 0;
    bool video_revive = false;
    int refill_life_coins = 250;
    bool video_life = true;
    int normal_revive_times = 2;
    int special_revive_times = 9999;
    int video_normal_revive_times = 2;
    int video_special_revive_times = 9999;
    /// The price of a revive after running out of space, and after any other loss.
    int normal_revive_coins = 150;
    int special_revive_coins = 100;
    int show_interstitial_level = 13;
    /// Seconds without interstitials after an interstitial, after a rewarded video and after launch.
    int show_interstitial_cd = 60;
    int video_interstitial_cd = 60;
    int launch_show_ads_time_limited = 120;
    bool clear_level_interstitial = true;
    bool fail_level_interstitial = false;
    int success_level_reward_coins = 10;
    int show_rate_level = 5;
    int show_rate_interval = 9999;
    bool show_daily_login = false;
    bool show_daily_spin = false;
    bool free_daily_spin = false;
    /// Boosters that ads can earn in one level, and their prices. "box" is the magnet.
    int hole_video_times = 1;
    int hammer_video_times = 1;
    int box_video_times = 1;
    int hole_coins = 65;
    int hammer_coins = 95;
    int box_coins = 75;
    /// The level numbers from which a win offers doubled and multiplied coins.
    int ad_reward_level_limit = 0;
    int show_success_multiply_level = 0;
    bool show_banner = true;
    int push_offline_days = 3;
    bool push_active = false;
    /// Box colours come from the third generator instead of the second.
    bool use_v3 = false;
    int show_daily_spin_level = 3;
    int starterpack_unlock_level = 3;
    bool scrollingticker_ingame = true;
    bool scrollingticker_settlement = true;
    int scrollingticker_unlockLevel = 3;
    /// Without it the daily quests are locked.
    std::optional<ActivityOpenConfig> dailyquest_config;
    AdConfig ad_config;

    NV_RECORD(MiscConfig, showRemoveInterstitialViewDuration, daily_auto_show_remove_interstitial_count,
              back_home_level, initial_coins, video_revive, refill_life_coins, video_life, normal_revive_times,
              special_revive_times, video_normal_revive_times, video_special_revive_times, normal_revive_coins,
              special_revive_coins, show_interstitial_level, show_interstitial_cd, video_interstitial_cd,
              launch_show_ads_time_limited, clear_level_interstitial, fail_level_interstitial,
              success_level_reward_coins, show_rate_level, show_rate_interval, show_daily_login, show_daily_spin,
              free_daily_spin, hole_video_times, hammer_video_times, box_video_times, hole_coins, hammer_coins,
              box_coins, ad_reward_level_limit, show_success_multiply_level, show_banner, push_offline_days,
              push_active, use_v3, show_daily_spin_level, starterpack_unlock_level, scrollingticker_ingame,
              scrollingticker_settlement, scrollingticker_unlockLevel, dailyquest_config, ad_config)
    /// The reminders go out from this many days ahead; a century is already more than any player waits.
    static constexpr double kMostDaysAway = 36500;
    /// A price or a gift below nothing would pay the player for buying, or take from a gift. The levels, counts and
    /// seconds are only compared, and one below nothing means what none means.
    NV_RANGES({"initial_coins", 0, INT_MAX}, {"refill_life_coins", 0, INT_MAX}, {"normal_revive_coins", 0, INT_MAX},
              {"special_revive_coins", 0, INT_MAX}, {"success_level_reward_coins", 0, INT_MAX},
              {"hole_coins", 0, INT_MAX}, {"hammer_coins", 0, INT_MAX}, {"box_coins", 0, INT_MAX},
              {"showRemoveInterstitialViewDuration", 0, INT_MAX, OutOfRange::Clamp},
              {"daily_auto_show_remove_interstitial_count", 0, INT_MAX, OutOfRange::Clamp},
              {"back_home_level", 0, INT_MAX, OutOfRange::Clamp},
              {"normal_revive_times", 0, INT_MAX, OutOfRange::Clamp},
              {"special_revive_times", 0, INT_MAX, OutOfRange::Clamp},
              {"video_normal_revive_times", 0, INT_MAX, OutOfRange::Clamp},
              {"video_special_revive_times", 0, INT_MAX, OutOfRange::Clamp},
              {"show_interstitial_level", 0, INT_MAX, OutOfRange::Clamp},
              {"show_interstitial_cd", 0, INT_MAX, OutOfRange::Clamp},
              {"video_interstitial_cd", 0, INT_MAX, OutOfRange::Clamp},
              {"launch_show_ads_time_limited", 0, INT_MAX, OutOfRange::Clamp},
              {"show_rate_level", 0, INT_MAX, OutOfRange::Clamp}, {"show_rate_interval", 0, INT_MAX, OutOfRange::Clamp},
              {"hole_video_times", 0, INT_MAX, OutOfRange::Clamp},
              {"hammer_video_times", 0, INT_MAX, OutOfRange::Clamp}, {"box_video_times", 0, INT_MAX, OutOfRange::Clamp},
              {"ad_reward_level_limit", 0, INT_MAX, OutOfRange::Clamp},
              {"show_success_multiply_level", 0, INT_MAX, OutOfRange::Clamp}, {"push_offline_days", 0, kMostDaysAway},
              {"show_daily_spin_level", 0, INT_MAX, OutOfRange::Clamp},
              {"starterpack_unlock_level", 0, INT_MAX, OutOfRange::Clamp},
              {"scrollingticker_unlockLevel", 0, INT_MAX, OutOfRange::Clamp})
};

}  // namespace nuvora
