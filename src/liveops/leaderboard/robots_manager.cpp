/*
 * Fills a leaderboard with local robot rivals and places the player among them. InitNew and
 * InitFromLocal set the activity type, which SaveKey is built from, and the pattern model, so one
 * of them has to come first. GenerateNewRobots then builds the robots and saves the list of their
 * ids, from which InitFromLocal rebuilds the same set later. GetLeaderBoardInfo turns the robots
 * into ranked rows on demand, and ClearData drops both the robots and their saves.
 */
#include "liveops/leaderboard/robots_manager.h"

#include <fmt/core.h>

#include <numeric>

#include "base/math.h"
#include "board/data/user_base_data_controller.h"
#include "foundation/core/save_data_helper.h"
#include "liveops/framework/service_time_controller.h"
#include "liveops/leaderboard/robot.h"
#include "liveops/leaderboard/robot_draws.h"
#include "services/startup/user_info_cache.h"

namespace nuvora {
namespace {

// Bounds the search for an unused id in AddRobot, which would otherwise never end once the names
// are used up.
constexpr int kNameDraws = 200;
// A few robots wear the winner's frame, as if they had won it before.
constexpr int kFewestFramed = 3;
constexpr int kMostFramed = 8;
constexpr int kMostFramesWon = 55;

int64_t Now() { return ServiceTimeController::Instance().GetCurUtcSecond(); }

TopListModel MakeRow(const std::string& id, int score, const UserInfoResultModel& info) {
    return {.user_id = id, .score = score, .user_info = info, .team_info = {}};
}

TopListModel PlayerRow(int score) {
    const UserBaseDataController& profile = UserBaseDataController::Instance();
    return MakeRow(UserInfoCache::Instance().UserInfo().user_id, score,
                   {profile.UserName(), std::to_string(profile.AvatarIndex()), std::to_string(profile.FrameIndex()),
                    profile.TokenLeaderboardFrameCount()});
}

}  // namespace

// Defined here because the header only declares Robot, and a vector of unique_ptr needs the
// complete type to destroy its elements.
RobotsManager::RobotsManager() = default;
RobotsManager::~RobotsManager() = default;

std::string RobotsManager::SaveKey() const { return fmt::format("{0}_robots", EnumName(_type)); }

void RobotsManager::InitNew(TypeOfActivity type, const std::optional<RobotsModel>& robotsModel) {
    _type = type;
    if (!_robotsModel) _robotsModel = robotsModel;
}

void RobotsManager::InitFromLocal(TypeOfActivity type, const std::optional<RobotsModel>& robotsModel) {
    _type = type;
    // A model that is already set means that the set was started, so a second call loads nothing
    // and can't add the robots twice.
    if (!robotsModel || _robotsModel) return;
    _robotsModel = robotsModel;
    const json::Origin origin("the save " + SaveKey());
    _robotsDataModel = TryParseJson<RobotsDataModel>(SaveDataHelper::Load<std::string>(SaveKey()));
    if (!_robotsDataModel) return;
    for (const std::string& id : _robotsDataModel->robot_ids) {
        auto robot = std::make_unique<Robot>();
        if (robot->InitFromLocal(type, id)) _robots.push_back(std::move(robot));
    }
}

// Each pattern gets a robot even if that exceeds robot_count: 5 patterns with a count of 3 give 5
// robots, while a count of 20 leaves 15 to be drawn by weight. All share one start time.
void RobotsManager::GenerateNewRobots(int64_t endTime) {
    if (!_robotsModel) return;
    _robots.clear();
    _robotsDataModel = {.robot_ids = {}, .start_time = Now()};
    for (const RobotModel& pattern : _robotsModel->robot_models) {
        if (!AddRobot(pattern, endTime)) break;
    }
    while (std::ssize(_robots) < _robotsModel->robot_count) {
        const RobotModel* pattern = DrawByWeight(_robotsModel->robot_models);
        if (!pattern || !AddRobot(*pattern, endTime)) break;
    }
    if (_type == TypeOfActivity::TokenLeaderboard) HandOutLeaderboardFrames();
    SaveDataHelper::Save(SaveKey(), ToJsonText(*_robotsDataModel));
}

// The pattern is taken by value because the weights of the whole set are written into this copy,
// as text, before the robot gets it.
bool RobotsManager::AddRobot(RobotModel pattern, int64_t endTime) {
    pattern.score_increase_normal = ToJsonText(_robotsModel->score_weight_config);
    std::vector<std::string>& ids = _robotsDataModel->robot_ids;
    for (int draw = 0; draw < kNameDraws; ++draw) {
        const std::string name = UserBaseDataController::Instance().GenerateRandomRobotName();
        const std::string picture = std::to_string(DrawBetween(1, UserBaseDataController::AvatarCount));
        const std::string frame = std::to_string(DrawBetween(1, UserBaseDataController::FrameCount));
        const std::string id = Robot::MakeId(_type, name, picture);
        // The frame isn't part of the id, so the same name and picture clash even when the frames
        // differ.
        if (std::ranges::find(ids, id) != ids.end()) continue;
        ids.push_back(id);
        _robots.push_back(std::make_unique<Robot>());
        _robots.back()->InitNew(_type, name, picture, frame, pattern, _robotsDataModel->start_time, endTime);
        return true;
    }
    return false;
}

void RobotsManager::HandOutLeaderboardFrames() {
    const int total = static_cast<int>(_robots.size());
    // A set smaller than the draw is framed whole: with 2 robots, both get the frame.
    const int framed = std::min(DrawBetween(kFewestFramed, kMostFramed), total);
    std::vector<int> order(total);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < framed; ++i) {
        // A partial shuffle: place i takes an index from those not yet used, so no robot is picked
        // twice.
        std::swap(order[i], order[Random::Range(i, total)]);
        _robots[order[i]]->SetFrameUrl(std::to_string(UserBaseDataController::TokenLeaderboardFrameId),
                                       DrawBetween(1, kMostFramesWon));
    }
}

void RobotsManager::AfterSyncTime() {
    for (const auto& robot : _robots) robot->AfterSyncTime();
}

void RobotsManager::ClearData() {
    // Robots delete their own data first, while they still exist. The model stays, so that a new
    // set can be generated afterwards.
    for (const auto& robot : _robots) robot->ClearData();
    _robots.clear();
    _robotsDataModel.reset();
    SaveDataHelper::Delete(SaveKey());
}

std::optional<ActivityPlayerInfoModel> RobotsManager::GetLeaderBoardInfo(int score) {
    if (_robots.empty()) return std::nullopt;
    // This reorders the stored robots themselves. Being stable, it lets robots with equal scores
    // keep their places from one call to the next.
    std::ranges::stable_sort(_robots, std::greater{}, [](const auto& robot) { return robot->Data().score; });
    std::vector<TopListModel> rows;
    for (const auto& robot : _robots) {
        const RobotDataModel& data = robot->Data();
        rows.push_back(MakeRow(data.robot_id, data.score, data.robot_info));
    }
    // Against robots with 50, 30, 30 and 10, a player with 30 lands before the first 30 and ranks
    // second. With 0 nobody is beaten, so the row goes to the end.
    const auto isBeaten = [&](const TopListModel& row) { return score != 0 && row.score <= score; };
    const auto player = rows.insert(std::ranges::find_if(rows, isBeaten), PlayerRow(score));
    int rank = 0;
    // Ranks are written after the insertion, through the same rows, so the player's row copied
    // below has its rank too.
    for (TopListModel& row : rows) row.rank = ++rank;
    return ActivityPlayerInfoModel{*player, rows};
}

std::vector<int> RobotsManager::GetScoreIncreaseInfo() const {
    std::vector<int> scores;
    if (!_robotsModel) return scores;
    for (const auto& entry : _robotsModel->score_weight_config.weight_models) scores.push_back(entry.score);
    return scores;
}

void RobotsManager::DebugRunSeconds(float seconds) {
    if (_robotsDataModel) _robotsDataModel->debug_duration += seconds;
    for (const auto& robot : _robots) robot->DebugRunSeconds(seconds);
}

void RobotsManager::DebugSwitcher(bool isOpen) {
    for (const auto& robot : _robots) robot->DebugPauseTimer(isOpen);
}

void RobotsManager::DebugChangeModel(const std::optional<RobotsModel>& robotsModel) {
    // Unlike InitNew, this replaces a model already set. Robots that exist keep their patterns
    // until the next GenerateNewRobots.
    if (robotsModel) _robotsModel = robotsModel;
}

std::optional<RobotModel> RobotsManager::TryToFindRobot(const std::string& id) const {
    for (const auto& robot : _robots) {
        if (robot->Data().robot_id == id) return robot->Data().robot_model;
    }
    return std::nullopt;
}

float RobotsManager::GetRobotsRunTotalSeconds() const {
    if (!_robotsDataModel) return 0;
    // Started at second 1000, read at 1600 and pushed on by 300 debug seconds, the set has run for
    // 900.
    return _robotsDataModel->debug_duration + static_cast<float>(SaturatingSub(Now(), _robotsDataModel->start_time));
}

}  // namespace nuvora
