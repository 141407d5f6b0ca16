/*
 * Holds the event names as compile-time C strings, each spelled the same as its member. The
 * tracker's methods pass one of them to its senders, and the text reaches the logger unchanged;
 * the debugger shows it in square brackets.
 */
#pragma once

namespace nuvora {

/// The names of the analytics events, spelled exactly as the reports expect them.
struct BehaviorEventKeys {
    // The names from here to `idfa_result` go out with the short launch set, which needs only the
    // event ids and the user group.
    static constexpr const char* app_launch = "app_launch";
    // The one event that can go out while logging is switched off, when the login succeeded.
    static constexpr const char* login_result = "login_result";
    static constexpr const char* get_adjust_info = "get_adjust_info";
    static constexpr const char* update_campaign_config = "update_campaign_config";
    static constexpr const char* max_init_result = "max_init_result";
    static constexpr const char* request_att = "request_att";
    static constexpr const char* show_att = "show_att";
    static constexpr const char* idfa_result = "idfa_result";
    // From here to `use_coins` the events carry the full base set, with the player, memory and ad
    // readings.
    static constexpr const char* show_page = "show_page";
    static constexpr const char* click_page = "click_page";
    static constexpr const char* start_level = "start_level";
    static constexpr const char* clear_level = "clear_level";
    static constexpr const char* level_failed = "level_failed";
    static constexpr const char* revive_level = "revive_level";
    static constexpr const char* show_revive_page = "show_revive_page";
    static constexpr const char* scrolling_ticker_banner = "scrolling_ticker_banner";
    static constexpr const char* staging_clear = "staging_clear";
    static constexpr const char* imp_interstitial = "imp_interstitial";
    static constexpr const char* complete_interstitial = "complete_interstitial";
    static constexpr const char* imp_video = "imp_video";
    static constexpr const char* complete_video = "complete_video";
    static constexpr const char* should_show_ads = "should_show_ads";
    static constexpr const char* buy_iap = "buy_iap";
    static constexpr const char* show_activity_page = "show_activity_page";
    static constexpr const char* click_actvity_page = "click_actvity_page";
    static constexpr const char* join_activity = "join_activity";
    static constexpr const char* claim_activity_reward = "claim_activity_reward";
    static constexpr const char* get_activity_token = "get_activity_token";
    static constexpr const char* finish_activity = "finish_activity";
    static constexpr const char* get_props = "get_props";
    static constexpr const char* use_props = "use_props";
    static constexpr const char* get_coins = "get_coins";
    static constexpr const char* use_coins = "use_coins";
    // This name and those after it use the launch set again, so they can be sent before the
    // player's state can be read.
    static constexpr const char* show_tracking = "show_tracking";
    static constexpr const char* ad_flow_group = "ad_flow_group";
    static constexpr const char* should_update_resource = "should_update_resource";
    static constexpr const char* start_update_resource = "start_update_resource";
    static constexpr const char* end_update_resource = "end_update_resource";
    static constexpr const char* apply_update_resource = "apply_update_resource";
};

}  // namespace nuvora
