/// The robots of one activity: it makes the set when the player joins, brings it back at launch, and ranks the player
/// among it. Robots exist only on this device.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/framework/activity_types.h"
#include "liveops/leaderboard/robot_models.h"

namespace nuvora {

class Robot;

class RobotsManager final {
public:
    RobotsManager();
    ~RobotsManager();

    /// Both keep the first model that they are given.
    void InitNew(TypeOfActivity type, const std::optional<RobotsModel>& robotsModel);
    void InitFromLocal(TypeOfActivity type, const std::optional<RobotsModel>& robotsModel);

    bool CanGenerateRobots() const { return _robotsModel && !_robotsModel->robot_models.empty(); }
    /// One robot of each pattern, then more by weight up to the count. It ends early when weights or names run out.
    void GenerateNewRobots(int64_t endTime);
    void Join(int64_t endTime) { GenerateNewRobots(endTime); }
    void AfterSyncTime();
    void ClearData();
    void OnActivityClosed() { ClearData(); }

    /// The player stands before robots with the same score, but last of all with none. Nothing without robots.
    std::optional<ActivityPlayerInfoModel> GetLeaderBoardInfo(int score);
    /// The streak multipliers.
    std::vector<int> GetScoreIncreaseInfo() const;

    void DebugRunSeconds(float seconds);
    /// True holds the robots still.
    void DebugSwitcher(bool isOpen);
    void DebugChangeModel(const std::optional<RobotsModel>& robotsModel);
    std::optional<RobotModel> TryToFindRobot(const std::string& id) const;
    float GetRobotsRunTotalSeconds() const;

private:
    std::string SaveKey() const;
    /// False when no free name turns up.
    bool AddRobot(RobotModel pattern, int64_t endTime);
    void HandOutLeaderboardFrames();

    TypeOfActivity _type = TypeOfActivity::None;
    std::optional<RobotsModel> _robotsModel;
    std::optional<RobotsDataModel> _robotsDataModel;
    std::vector<std::unique_ptr<Robot>> _robots;
};

}  // namespace nuvora
