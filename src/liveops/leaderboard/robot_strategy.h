/// Whether and how far a robot moves. It reads the JSON texts of the robot's pattern once, since catching up on a few
/// days takes thousands of judgements. A text that can't be read means no move, or no gain.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "liveops/leaderboard/robot_models.h"

namespace nuvora {

/// What a robot knows when it is judged.
struct RobotSituation {
    struct League {
        bool hasStreakMultiplier = false;
        int tokensPerLevel = 0;
    };

    int score = 0;
    int initialScore = 0;
    int64_t secondsSinceStart = 0;
    /// Empty unless its activity is open and unlocked.
    std::optional<int> playerScore = {};
    /// In a league, a robot's step is one won level.
    std::optional<League> league = {};
};

class RobotStrategy final {
public:
    explicit RobotStrategy(const RobotModel& model = {});

    /// In percent.
    int ChanceToMove(const RobotSituation& situation) const;
    bool JudgeMoveForwardOrNot(const RobotSituation& situation) const;
    int JudgeScoreIncreaseCount(const RobotSituation& situation) const;

private:
    int ChanceAfter(int64_t seconds) const;
    int NormalIncrease(const RobotSituation& situation) const;
    int PlayerScoreIncrease(const RobotSituation& situation) const;

    RobotType _type;
    ScoreIncreaseType _increaseType;
    RobotChasingModel _chasing;
    RobotUniformModel _uniform;
    RobotRandomStartModel _randomStart;
    /// Percents, with the hour at which each ends between them.
    std::vector<int> _timetable;
    ScoreIncreaseNormalModel _normal;
    std::optional<ScoreIncreasePlayerScoreModel> _playerScore;
};

}  // namespace nuvora
