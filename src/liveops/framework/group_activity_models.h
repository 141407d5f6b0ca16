/// The backend's records for team events and server-run opponents, which no activity uses yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/framework/activity_models.h"
#include "liveops/framework/sports_activity_base.h"

namespace nuvora {

// A batch of scores for one user. Each entry names its own activity and period, so one record can
// cover several activities.
struct UpdateActivitiesScoreModel {
    std::string user_id;
    std::vector<UploadScoreModel> scores;
    NV_RECORD(UpdateActivitiesScoreModel, user_id, scores)
};

struct UserInfoModel {
    std::string user_name;
    int user_level = 0;
    // This and the frame start as "1", not empty, so a test for an empty string does not tell
    // whether one was set.
    std::string picture_url = "1";
    std::string frame_url = "1";
    int tokenLeaderboard_Frame_count = 0;
    NV_RECORD(UserInfoModel, user_name, user_level, picture_url, frame_url, tokenLeaderboard_Frame_count)
};

struct ActivityInfoRequestModel {
    std::string user_id;
    // Sports activities count in int, which a double holds exactly. The way back needs a range
    // check and drops any fraction.
    double score = 0;
    UserInfoModel user_info;
    NV_RECORD(ActivityInfoRequestModel, user_id, score, user_info)
};

struct GroupActivityModel {
    std::string activity_id;
    std::string activity_name;
    std::string description;
    // The times are 64 bits wide: Unix milliseconds are already past 1,700,000,000,000, while an
    // int ends at 2,147,483,647.
    int64_t duration = 0;
    int64_t start_timestamp = 0;
    int64_t end_timestamp = 0;
    int64_t deadline = 0;
    int64_t cur_timestamp = 0;
    int period = 0;
    int top_list_count = 0;
    // Still raw text, which has to be parsed before use, unlike the structured field of the same
    // name in ActivityRewardResultModel.
    std::string reward_config;
    int required_members = 0;
    NV_RECORD(GroupActivityModel, activity_id, activity_name, description, duration, start_timestamp, end_timestamp,
              deadline, cur_timestamp, period, top_list_count, reward_config, required_members)
};

// Both activities are held by value, so one that was not filled in shows as an empty activity_id
// and zero times, not as null.
struct GroupResultModel {
    GroupActivityModel origin_activity;
    GroupActivityModel current_activity;
    NV_RECORD(GroupResultModel, origin_activity, current_activity)
};

struct ActivityRewardResultModel {
    std::string activity_id;
    std::string activity_name;
    std::string description;
    std::string env;
    int64_t duration = 0;
    bool auto_start = false;
    bool zero_start = false;
    int top_list_count = 0;
    SportsActivityRewardModel reward_config;
    NV_RECORD(ActivityRewardResultModel, activity_id, activity_name, description, env, duration, auto_start, zero_start,
              top_list_count, reward_config)
};

struct ActivityRobotScore {
    int score = 0;
    int64_t time = 0;
    NV_RECORD(ActivityRobotScore, score, time)
};

struct ActivityRobotModel {
    // The scores keep the order in which they were added; the record itself does not sort them by
    // time.
    UserInfoResultModel user_info;
    std::vector<ActivityRobotScore> score_list;
    NV_RECORD(ActivityRobotModel, user_info, score_list)
};

struct ActivityRobotListModel {
    std::vector<ActivityRobotModel> robot_list;
    NV_RECORD(ActivityRobotListModel, robot_list)
};

}  // namespace nuvora
