/// A simulated opponent. Its score grows on its own schedule in server time, and it catches up on whatever time passed
/// while the game was closed. Every change is saved.
#pragma once

#include <memory>
#include <string>

#include "base/ref.h"
#include "liveops/framework/activity_types.h"
#include "liveops/leaderboard/robot_strategy.h"

namespace nuvora {

class Timer;

class Robot final : public Object {
public:
    /// Also the key that it is saved under.
    static std::string MakeId(TypeOfActivity type, const std::string& userName, const std::string& pictureUrl);

    void InitNew(TypeOfActivity type, const std::string& userName, const std::string& pictureUrl,
                 const std::string& frameUrl, const RobotModel& robotModel, int64_t startTime, int64_t endTime);
    /// False when no such robot is saved.
    bool InitFromLocal(TypeOfActivity type, const std::string& id);
    const RobotDataModel& Data() const { return _robotDataModel; }

    void SyncTimeAndScore();
    void AfterSyncTime() { SyncTimeAndScore(); }
    void SetFrameUrl(const std::string& frameUrl, int count);
    /// Stops it and deletes its record.
    void ClearData();

    /// Moves as it would in that time, without touching its clock.
    void DebugRunSeconds(float seconds);
    void DebugPauseTimer(bool isPause);

private:
    int DrawJudgingDuration() const;
    RobotSituation Situation() const;
    void Judge();
    void StartTimer(int duration);
    void OnTimerEnd();
    void Save() const;

    TypeOfActivity _type = TypeOfActivity::None;
    RobotDataModel _robotDataModel;
    RobotStrategy _strategy;
    std::shared_ptr<Timer> _delayTimer;
};

}  // namespace nuvora
