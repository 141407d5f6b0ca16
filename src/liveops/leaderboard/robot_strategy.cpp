/*
 * Decides for a robot whether it moves at a judgement and by how much. The constructor parses the
 * JSON texts of the robot's pattern once, and the judging methods then work from that and the
 * situation passed in, changing nothing. The caller asks JudgeMoveForwardOrNot first and, if it
 * agrees, JudgeScoreIncreaseCount. Text that cannot be parsed counts as zeros, which for the
 * chances means a robot that stays put.
 */
#include "liveops/leaderboard/robot_strategy.h"

#include "base/strings.h"
#include "foundation/core/time_utils.h"
#include "liveops/leaderboard/robot_draws.h"

namespace nuvora {
namespace {

constexpr int kPercent = 100;

template <class Model>
Model ReadOrZero(const std::string& text) {
    return TryParseJson<Model>(text).value_or(Model{});
}

std::vector<int> ReadTimetable(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(ReadOrZero<RobotTimeModel>(text).probability, ',')) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece drops the whole timetable, since leaving out just that piece would swap
        // chances and hours from there on. An empty timetable gives a chance of 0.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

RobotStrategy::RobotStrategy(const RobotModel& model)
    : _type(model.robot_type),
      _increaseType(model.score_increase_type),
      _normal(ReadOrZero<ScoreIncreaseNormalModel>(model.score_increase_normal)) {
    const std::string& text = model.forward_probability_config;
    if (_type == RobotType::Chasing) _chasing = ReadOrZero<RobotChasingModel>(text);
    if (_type == RobotType::Uniform) _uniform = ReadOrZero<RobotUniformModel>(text);
    if (_type == RobotType::Time) _timetable = ReadTimetable(text);
    if (_type == RobotType::RandomStart) _randomStart = ReadOrZero<RobotRandomStartModel>(text);
    if (_increaseType == ScoreIncreaseType::PlayerScore)
        _playerScore = ReadOrZero<decltype(_playerScore)>(model.score_increase_config);
}

int RobotStrategy::ChanceToMove(const RobotSituation& situation) const {
    switch (_type) {
        case RobotType::Chasing:
            // With no player score there is nobody to chase.
            if (!situation.playerScore) return 0;
            return situation.score > *situation.playerScore ? _chasing.greater_probability : _chasing.less_probability;
        case RobotType::Uniform:
            return _uniform.probability;
        case RobotType::Time:
            return ChanceAfter(situation.secondsSinceStart);
        case RobotType::RandomStart:
            return situation.score > situation.initialScore ? _randomStart.after_probability
                                                            : _randomStart.before_probability;
    }
    return 0;
}

int RobotStrategy::ChanceAfter(int64_t seconds) const {
    int chance = 0;
    // Steps through pairs of chance and hour. With "80,2,50,6,20", three hours in is past 2 but
    // before 6, which gives 50. If the list ends on an hour, the last chance stays in force after
    // it.
    for (size_t i = 0; i < _timetable.size(); i += 2) {
        chance = _timetable[i];
        if (i + 1 < _timetable.size() && seconds < _timetable[i + 1] * TimeUtils::HourInSeconds) break;
    }
    return chance;
}

bool RobotStrategy::JudgeMoveForwardOrNot(const RobotSituation& situation) const {
    // Timetable chances are not clamped when read, but above 100 still means always and below 0
    // never.
    return Random::Range(0, kPercent) < ChanceToMove(situation);
}

int RobotStrategy::JudgeScoreIncreaseCount(const RobotSituation& situation) const {
    if (_increaseType == ScoreIncreaseType::Normal) return NormalIncrease(situation);
    return _playerScore && situation.playerScore ? PlayerScoreIncrease(situation) : 0;
}

int RobotStrategy::NormalIncrease(const RobotSituation& situation) const {
    const ScoreIncreaseWeightModel* drawn = DrawByWeight(_normal.weight_models);
    const int score = drawn ? drawn->score : 0;
    if (!situation.league) return score;
    // With 12 tokens per level, a drawn 5 gives 60 with the streak multiplier. Without it the draw
    // is ignored and the step is one level, 12.
    const double multiplier = situation.league->hasStreakMultiplier ? score : 1;
    return TruncateToInt(multiplier * situation.league->tokensPerLevel);
}

int RobotStrategy::PlayerScoreIncrease(const RobotSituation& situation) const {
    const auto player = static_cast<float>(*situation.playerScore);
    const auto own = static_cast<float>(situation.score);
    // Behind the player, the step is a drawn percentage of the gap: at 100 against 200, a draw of
    // 30 gives 30. Level or ahead, it is a normal step.
    const int increase =
        player > own
            ? FloorToInt((player - own) * DrawBetween(_playerScore->less_lower, _playerScore->less_upper) / kPercent)
            : NormalIncrease(situation);
    const float limit = player * _playerScore->catchup_ratio_limit / kPercent;
    // With a limit of 60 percent of 200, which is 120, that step of 30 is cut to 20. A robot
    // already past the limit gets 0 and never moves back.
    return limit > own + increase ? increase : std::max(0, FloorToInt(limit - own));
}

}  // namespace nuvora
