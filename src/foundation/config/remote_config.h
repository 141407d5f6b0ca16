/// The one JSON object that tunes the game without a new build. A key that is absent or null keeps its default.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/reflect.h"
#include "foundation/config/experiment_config.h"
#include "foundation/config/misc_config.h"
#include "foundation/config/shop_config.h"

namespace nuvora {

/// Lets the server's event list open one kind of activity.
struct SingleActivityConfig {
    std::string activity_type;
    std::string activity_id;
    int level_limit = 0;
    /// Closes the open activity of this type and id.
    bool force_close = false;
    /// Skips the preview, which otherwise runs from `preview_limit` to `level_limit`.
    bool without_foretell = false;
    int preview_limit = 0;
    NV_RECORD(SingleActivityConfig, activity_type, activity_id, level_limit, force_close, without_foretell,
              preview_limit)
    NV_RANGES({"level_limit", 0, INT_MAX, OutOfRange::Clamp}, {"preview_limit", 0, INT_MAX, OutOfRange::Clamp})
};

struct ActivityConfig {
    std::optional<std::vector<SingleActivityConfig>> activity_list;
    NV_RECORD(ActivityConfig, activity_list)
};

struct DebugConfig {
    /// Typed into the hidden field of the settings, it opens the debug console.
    std::string show_debug_key;
    NV_RECORD(DebugConfig, show_debug_key)
};

namespace SdkUtil {

/// Names of level lists; empty means the default list.
struct LevelConfig {
    std::string level_config_name;
    std::string level_config_name_remote;
    NV_RECORD(LevelConfig, level_config_name, level_config_name_remote)
};

}  // namespace SdkUtil

struct BuiltinConfig {
    /// The base address of downloadable bundles; empty means that none are fetched.
    std::string remote_bundle_path;
    NV_RECORD(BuiltinConfig, remote_bundle_path)
};

struct RemoteConfig {
    IAPConfig iap_config;
    ShopConfig shop_config;
    MiscConfig misc_config;
    ActivityConfig activity_config;
    DebugConfig debug_config;
    SdkUtil::LevelConfig level_config;
    BuiltinConfig builtin_config;
    ExperimentConfig experiment_config;
    NV_RECORD(RemoteConfig, iap_config, shop_config, misc_config, activity_config, debug_config, level_config,
              builtin_config, experiment_config)
};

}  // namespace nuvora
