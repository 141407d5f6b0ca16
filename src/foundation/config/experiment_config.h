/// The section of the remote configuration for features on trial: the ticker, the booster reminder and the praise.
/// Its levels and counts are only compared, so that one below nothing is held at none, as a delay is within a year.
#pragma once

#include <climits>

#include "base/reflect.h"

namespace nuvora {

/// The ticker in a level.
struct InGameConfig {
    bool enabled = true;
    int level_limit = 10;
    /// Seconds after the player's last move.
    int show_time = 20;
    /// Seconds between two tickers.
    int cd = 60;
    int level_show_max_count = 2;
    NV_RECORD(InGameConfig, enabled, level_limit, show_time, cd, level_show_max_count)
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp}, {"show_time", 0, kLongestDelay, OutOfRange::Clamp},
              {"cd", 0, kLongestDelay, OutOfRange::Clamp}, {"level_show_max_count", 0, INT_MAX, OutOfRange::Clamp})
};

/// The ticker after a win.
struct SettlementConfig {
    bool enabled = true;
    int unlock_level = 10;
    int show_time = 2;
    NV_RECORD(SettlementConfig, enabled, unlock_level, show_time)
    NV_RANGES({"unlock_level", 0, INT_MAX, OutOfRange::Clamp}, {"show_time", 0, kLongestDelay, OutOfRange::Clamp})
};

struct ScrollingTickerConfig {
    bool enabled = true;
    InGameConfig ingame;
    SettlementConfig settlement;
    NV_RECORD(ScrollingTickerConfig, enabled, ingame, settlement)
};

struct PropReminderCondition {
    int level_limit = 9;
    /// Seconds without play before the tip shows.
    int show_time = 15;
    int auto_close_time = 5;
    NV_RECORD(PropReminderCondition, level_limit, show_time, auto_close_time)
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp}, {"show_time", 0, kLongestDelay, OutOfRange::Clamp},
              {"auto_close_time", 0, kLongestDelay, OutOfRange::Clamp})
};

struct PropReminderConfig {
    bool enabled = true;
    PropReminderCondition condition;
    NV_RECORD(PropReminderConfig, enabled, condition)
};

struct PraiseFireworksConfig {
    bool enabled = false;
    int level_limit = 0;
    int boxes_per_trigger = 0;
    /// The last celebrations of a level that are still of the first and of the second tier.
    int tier1_max_trigger = 0;
    int tier2_max_trigger = 0;
    NV_RECORD(PraiseFireworksConfig, enabled, level_limit, boxes_per_trigger, tier1_max_trigger, tier2_max_trigger)
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp}, {"boxes_per_trigger", 0, INT_MAX, OutOfRange::Clamp},
              {"tier1_max_trigger", 0, INT_MAX, OutOfRange::Clamp},
              {"tier2_max_trigger", 0, INT_MAX, OutOfRange::Clamp})
};

struct PraiseComboConfig {
    bool enabled = false;
    int level_limit = 0;
    double progress_split = 0;
    NV_RECORD(PraiseComboConfig, enabled, level_limit, progress_split)
    /// The share of the level's progress that counts as early.
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp}, {"progress_split", 0, 1, OutOfRange::Clamp})
};

struct PraiseStagingClearConfig {
    bool enabled = false;
    int level_limit = 0;
    NV_RECORD(PraiseStagingClearConfig, enabled, level_limit)
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp})
};

struct PraiseIngameConfig {
    bool enabled = false;
    PraiseFireworksConfig fireworks;
    PraiseComboConfig combo;
    PraiseStagingClearConfig staging_clear;
    NV_RECORD(PraiseIngameConfig, enabled, fireworks, combo, staging_clear)
};

struct ExperimentConfig {
    ScrollingTickerConfig scrolling_ticker_config;
    PropReminderConfig prop_reminder_config;
    PraiseIngameConfig praise_ingame_config;
    NV_RECORD(ExperimentConfig, scrolling_ticker_config, prop_reminder_config, praise_ingame_config)
};

}  // namespace nuvora
