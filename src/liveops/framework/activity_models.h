/// The records of the game backend's live-ops protocol. Timestamps are Unix milliseconds.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"

namespace nuvora {

/// The player's public profile, as uploaded.
struct UserInfoRequestModel {
    std::string user_name;
    /// The numbers of the avatar and its frame.
    std::string picture_url = "1";
    std::string frame_url = "1";
    int tokenLeaderboard_Frame_count = 0;
    int user_level = 0;
    std::string country;
    bool has_gold_pass = false;
    NV_RECORD(UserInfoRequestModel, user_name, picture_url, frame_url, tokenLeaderboard_Frame_count, user_level,
              country, has_gold_pass)
    NV_RANGES({"tokenLeaderboard_Frame_count", 0, INT_MAX, OutOfRange::Clamp},
              {"user_level", 0, INT_MAX, OutOfRange::Clamp})
};

enum class ActivityStatus { upcoming, ongoing, summary };
NV_ENUM(ActivityStatus, upcoming, ongoing, summary)

/// Travels as its name, in any letter case; an unknown one is reported and reads as `upcoming`.
template <>
struct Codec<ActivityStatus> {
    static void Read(const Json& source, ActivityStatus& value) { ReadKnown(source, value, false); }
    static void Write(Json& target, ActivityStatus value);
    static bool ReadKnown(const Json& source, ActivityStatus& value, bool isItem);
};

struct SportStageModel {
    std::string stage_id;
    std::string stage_name;
    std::string reward_config;
    int reward_score = 0;
    int reward_player_cnt = 0;
    NV_RECORD(SportStageModel, stage_id, stage_name, reward_config, reward_score, reward_player_cnt)
    NV_RANGES({"reward_score", 0, INT_MAX, OutOfRange::Clamp}, {"reward_player_cnt", 0, INT_MAX, OutOfRange::Clamp})
};

struct EventInfo {
    std::string event_type;
    std::string event_status;
    /// JSON texts, which each kind of activity reads in its own way.
    std::string event_config;
    std::string reward_config;
    std::string stage_id;
    std::vector<SportStageModel> stage_list;
    NV_RECORD(EventInfo, event_type, event_status, event_config, reward_config, stage_id, stage_list)
};

/// One period of a server event.
struct ActivityInfoResultModel {
    std::string event_id;
    int period = 0;
    ActivityStatus status = ActivityStatus::upcoming;
    int64_t upcoming_start_timestamp = 0;
    int64_t upcoming_end_timestamp = 0;
    int64_t start_timestamp = 0;
    /// When play ends.
    int64_t end_timestamp = 0;
    /// When the server answered.
    int64_t cur_timestamp = 0;
    int64_t summary_start_timestamp = 0;
    /// When the activity closes.
    int64_t summary_end_timestamp = 0;
    EventInfo event_info;
    NV_RECORD(ActivityInfoResultModel, event_id, period, status, upcoming_start_timestamp, upcoming_end_timestamp,
              start_timestamp, end_timestamp, cur_timestamp, summary_start_timestamp, summary_end_timestamp, event_info)
    /// Moments are UTC milliseconds.
    static constexpr double kLatestMoment = kLatestTime * 1000;
    NV_RANGES({"period", 0, INT_MAX}, {"upcoming_start_timestamp", 0, kLatestMoment},
              {"upcoming_end_timestamp", 0, kLatestMoment}, {"start_timestamp", 0, kLatestMoment},
              {"end_timestamp", 0, kLatestMoment}, {"cur_timestamp", 0, kLatestMoment},
              {"summary_start_timestamp", 0, kLatestMoment}, {"summary_end_timestamp", 0, kLatestMoment})
};

struct ActivityRequestResultModel {
    std::string user_id;
    UserInfoRequestModel user_info;
    std::vector<ActivityInfoResultModel> events;
    NV_RECORD(ActivityRequestResultModel, user_id, user_info, events)
};

/// A participant's public profile.
struct UserInfoResultModel {
    std::string user_name;
    std::string picture_url = "1";
    std::string frame_url = "1";
    int tokenLeaderboard_Frame_count = 0;
    bool has_gold_pass = false;
    NV_RECORD(UserInfoResultModel, user_name, picture_url, frame_url, tokenLeaderboard_Frame_count, has_gold_pass)
    NV_RANGES({"tokenLeaderboard_Frame_count", 0, INT_MAX, OutOfRange::Clamp})
};

struct TeamInfoResultModel {
    std::string team_name;
    std::string picture_url = "1";
    NV_RECORD(TeamInfoResultModel, team_name, picture_url)
};

/// One row of a leaderboard.
struct TopListModel {
    std::string user_id;
    /// From 1; 0 for none yet.
    int rank = 0;
    int score = 0;
    UserInfoResultModel user_info;
    TeamInfoResultModel team_info;
    NV_RECORD(TopListModel, user_id, rank, score, user_info, team_info)
    NV_RANGES({"rank", 0, INT_MAX, OutOfRange::Clamp}, {"score", 0, INT_MAX, OutOfRange::Clamp})
};

/// A leaderboard as the player sees it: the player's own row, and all rows.
struct ActivityPlayerInfoModel : TopListModel {
    std::vector<TopListModel> top_list;
    NV_DERIVED_RECORD(ActivityPlayerInfoModel, TopListModel, top_list)
    NV_RANGES({"rank", 0, INT_MAX, OutOfRange::Clamp}, {"score", 0, INT_MAX, OutOfRange::Clamp})
};

struct ActivityRequestModelBase {
    std::string event_id;
    int period = 0;
    NV_RECORD(ActivityRequestModelBase, event_id, period)
    NV_RANGES({"period", 0, INT_MAX})
};

struct UploadScoreModel : ActivityRequestModelBase {
    int score = 0;
    NV_DERIVED_RECORD(UploadScoreModel, ActivityRequestModelBase, score)
    NV_RANGES({"period", 0, INT_MAX}, {"score", 0, INT_MAX, OutOfRange::Clamp})
};

}  // namespace nuvora
