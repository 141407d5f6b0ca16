/// How an event describes its simulated opponents, and how they are saved. Percents are compared with a draw of 0
/// to 99, so that one is held within 0 and 100, where it already means never or always; no step, score, weight or
/// share of the player's score is below nothing.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "liveops/framework/activity_models.h"

namespace nuvora {

/// What decides whether a robot moves.
enum class RobotType { Chasing = 0, Uniform = 1, Time = 2, RandomStart = 3 };
NV_ENUM(RobotType, Chasing, Uniform, Time, RandomStart)

/// What decides how far.
enum class ScoreIncreaseType { Normal = 0, PlayerScore = 1 };
NV_ENUM(ScoreIncreaseType, Normal, PlayerScore)

struct RobotChasingModel {
    /// While its score is not above the player's, and while it is.
    int less_probability = 0;
    int greater_probability = 0;
    NV_RECORD(RobotChasingModel, less_probability, greater_probability)
    NV_RANGES({"less_probability", 0, 100, OutOfRange::Clamp}, {"greater_probability", 0, 100, OutOfRange::Clamp})
};

struct RobotUniformModel {
    int probability = 0;
    NV_RECORD(RobotUniformModel, probability)
    NV_RANGES({"probability", 0, 100, OutOfRange::Clamp})
};

struct RobotTimeModel {
    /// "80,2,50,6,20" is 80 % for two hours, 50 % until six have passed, and 20 % from then on.
    std::string probability;
    NV_RECORD(RobotTimeModel, probability)
};

struct RobotRandomStartModel {
    /// Before its first points, and after.
    int before_probability = 0;
    int after_probability = 0;
    NV_RECORD(RobotRandomStartModel, before_probability, after_probability)
    NV_RANGES({"before_probability", 0, 100, OutOfRange::Clamp}, {"after_probability", 0, 100, OutOfRange::Clamp})
};

struct ScoreIncreaseWeightModel {
    int score = 0;
    int weight = 0;
    NV_RECORD(ScoreIncreaseWeightModel, score, weight)
    NV_RANGES({"score", 0, INT_MAX, OutOfRange::Clamp}, {"weight", 0, INT_MAX, OutOfRange::Clamp})
};

struct ScoreIncreaseNormalModel {
    std::vector<ScoreIncreaseWeightModel> weight_models;
    NV_RECORD(ScoreIncreaseNormalModel, weight_models)
};

struct ScoreIncreasePlayerScoreModel {
    /// The percentage of its gap to the player that a robot gains in one step.
    int less_lower = 0;
    int less_upper = 0;
    /// No step takes it past this percentage of the player's score.
    int catchup_ratio_limit = 0;
    NV_RECORD(ScoreIncreasePlayerScoreModel, less_lower, less_upper, catchup_ratio_limit)
    NV_RANGES({"less_lower", 0, INT_MAX, OutOfRange::Clamp}, {"less_upper", 0, INT_MAX, OutOfRange::Clamp},
              {"catchup_ratio_limit", 0, INT_MAX, OutOfRange::Clamp})
};

/// The pattern of a robot. Bounds are inclusive.
struct RobotModel {
    int id = 0;
    RobotType robot_type = RobotType::Chasing;
    /// JSON of the record that goes with `robot_type`.
    std::string forward_probability_config;
    int initial_score_lower = 0;
    int initial_score_upper = 0;
    int final_score_lower = 0;
    int final_score_upper = 0;
    /// Seconds between two chances to move.
    int judging_duration_lower = 0;
    int judging_duration_upper = 0;
    ScoreIncreaseType score_increase_type = ScoreIncreaseType::Normal;
    /// JSON of the set's `score_weight_config`, filled in when a robot is made.
    std::string score_increase_normal;
    /// JSON of a `ScoreIncreasePlayerScoreModel`.
    std::string score_increase_config;
    /// Its chance of being picked once every pattern has had its robot.
    int weight = 0;
    NV_RECORD(RobotModel, id, robot_type, forward_probability_config, initial_score_lower, initial_score_upper,
              final_score_lower, final_score_upper, judging_duration_lower, judging_duration_upper, score_increase_type,
              score_increase_normal, score_increase_config, weight)
    NV_RANGES({"initial_score_lower", 0, INT_MAX, OutOfRange::Clamp},
              {"initial_score_upper", 0, INT_MAX, OutOfRange::Clamp},
              {"final_score_lower", 0, INT_MAX, OutOfRange::Clamp},
              {"final_score_upper", 0, INT_MAX, OutOfRange::Clamp},
              {"judging_duration_lower", 0, kLongestDelay, OutOfRange::Clamp},
              {"judging_duration_upper", 0, kLongestDelay, OutOfRange::Clamp},
              {"weight", 0, INT_MAX, OutOfRange::Clamp})
};

/// The robots of one league tier.
struct RobotsModel {
    int stage = 0;
    int robot_count = 0;
    /// Its scores, in order, are also the player's streak multipliers.
    ScoreIncreaseNormalModel score_weight_config;
    std::vector<RobotModel> robot_models;
    NV_RECORD(RobotsModel, stage, robot_count, score_weight_config, robot_models)
    static constexpr double kMostRobots = 1000;
    /// The stage is a tier of the league.
    NV_RANGES({"stage", 0, 1000}, {"robot_count", 0, kMostRobots, OutOfRange::Clamp})
};

/// Times are Unix seconds.
struct RobotDataModel {
    std::string robot_id;
    int64_t start_timestamp = 0;
    int64_t last_update_timestamp = 0;
    int64_t end_timestamp = 0;
    UserInfoResultModel robot_info;
    int score = 0;
    int initial_score = 0;
    RobotModel robot_model;
    NV_RECORD(RobotDataModel, robot_id, start_timestamp, last_update_timestamp, end_timestamp, robot_info, score,
              initial_score, robot_model)
    NV_RANGES({"start_timestamp", 0, kLatestTime}, {"last_update_timestamp", 0, kLatestTime},
              {"end_timestamp", 0, kLatestTime}, {"score", 0, INT_MAX, OutOfRange::Clamp},
              {"initial_score", 0, INT_MAX, OutOfRange::Clamp})
};

struct RobotsDataModel {
    std::vector<std::string> robot_ids;
    int64_t start_time = 0;
    /// Seconds that the debug console has skipped.
    float debug_duration = 0;
    NV_RECORD(RobotsDataModel, robot_ids, start_time, debug_duration)
    NV_RANGES({"start_time", 0, kLatestTime}, {"debug_duration", 0, kLatestTime})
};

}  // namespace nuvora
