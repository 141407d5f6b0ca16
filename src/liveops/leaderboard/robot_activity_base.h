/// An event in which the player collects a score and is ranked against robots. Within a period the player joins,
/// scores, has the final leaderboard taken and claims the reward of that rank; only then may the activity close.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "liveops/framework/activity_base.h"
#include "liveops/leaderboard/robots_manager.h"

namespace nuvora {

/// What the ranks from `upper` (the best) to `floor` get.
struct RobotRewardConfig {
    int upper = 0;
    int floor = 0;
    std::vector<CommonRewardConfig> reward;
    /// Shown as a chest.
    bool is_show = false;
    NV_RECORD(RobotRewardConfig, upper, floor, reward, is_show)
};

struct RobotActivityRewardModel {
    int stage = 0;
    std::vector<RobotRewardConfig> rewards;
    NV_RECORD(RobotActivityRewardModel, stage, rewards)
};

/// What one rank gets.
struct RankReward {
    bool isChest = false;
    RewardPairs rewards;
    /// The place of its band in the configuration, from 1.
    int band = 1;

    bool operator==(const RankReward&) const = default;
};

struct UserRobotActivityDataModel {
    int Score = 0;
    /// At the last refresh; 0 before the first.
    int Rank = 0;
    bool HasJoined = false;
    bool HasGotReward = false;
    /// A refresh has run after the end, so the rank is final.
    bool HasFetchedEnd = false;
    std::optional<ActivityPlayerInfoModel> PlayerInfo;
    /// The multiplier of each streak stage.
    std::vector<int> ScoreIncreaseModel;
    NV_RECORD(UserRobotActivityDataModel, Score, Rank, HasJoined, HasGotReward, HasFetchedEnd, PlayerInfo,
              ScoreIncreaseModel)
    NV_RANGES({"Score", 0, INT_MAX}, {"Rank", 0, INT_MAX}, {"ScoreIncreaseModel", 0, INT_MAX})
};

using UserRobotActivityData = SavedActivityRecord<UserRobotActivityDataModel>;

class RobotActivityBase : public ActivityBase {
public:
    Event<> OnChangeRank;
    Event<> OnRefreshPlayerInfo;

    void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) override;
    void InitFromLocal() override;
    void AfterSyncTime(int64_t curTime) override;
    void TryCloseActivity() override;
    void OnCloseActivity() override;
    void ClearLastData() override;
    void SaveData() override;

    /// Whether the event's configuration makes a race at all.
    virtual bool IsPlayable() const { return robotsManager.CanGenerateRobots(); }
    bool HasJoined() const { return UserData->HasJoined; }
    /// Refused in silence unless it is playable, unlocked and still being played; `onFail` is never called.
    virtual void JoinActivity(Action onSuccess = {}, Action onFail = {});

    bool CanGetGoal() const override;
    void AddGotGoal(int addScore, const std::string& from) override;
    int CurrentToken() const override { return UserData->Score; }
    const std::vector<int>& ScoreIncreaseInfo() const { return UserData->ScoreIncreaseModel; }

    /// Takes a new snapshot. The first one after the end is the last.
    virtual void TryToFetchLeaderboardInfo();
    bool HasFetchedEnd() const { return UserData->HasFetchedEnd; }
    const std::optional<ActivityPlayerInfoModel>& ActivityPlayerInfo() const { return UserData->PlayerInfo; }
    RobotsManager& Robots() { return robotsManager; }

    RankReward GetRewardInfo(int rank) const;
    RankReward GetRewardInfo() const { return GetRewardInfo(UserData->Rank); }
    virtual bool IsRewardRank() const { return !GetRewardInfo().rewards.empty(); }
    virtual bool CanClaim() const { return UserData->HasFetchedEnd && !UserData->HasGotReward; }
    /// Pays once, and gives what was paid. Without `refreshImmediately` the coin counters keep their number.
    RankReward ClaimReward(bool refreshImmediately);

protected:
    explicit RobotActivityBase(TypeOfActivity type);

    virtual void CheckConfig();
    virtual void DeserializeRewardModel(const std::string& text);
    virtual std::optional<RobotsModel> DeserializeRobotModel(const std::string& text) const;
    void SetRewardInfo(std::vector<RobotRewardConfig> bands) { Rewards = std::move(bands); }
    virtual void ChangeRank(int rank);
    virtual void SetActivityPlayerInfo(const ActivityPlayerInfoModel& snapshot);

    /// The time is up or the summary window runs.
    bool HasPlayEnded() const { return IsTimeUp() || States() == TypeOfActivityStates::Deadline; }

    std::vector<RobotRewardConfig> Rewards;
    UserRobotActivityData UserData;
    RobotsManager robotsManager;

private:
    void CheckRobotConfig(bool isNew);
};

}  // namespace nuvora
