/// A leaderboard whose scores live on the server. A kind supplies the three requests (join, upload, fetch); this class
/// has the flow around them, the answers to the server's error codes, and the rewards by rank.
#pragma once

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "liveops/framework/activity_base.h"
#include "liveops/framework/activity_models.h"

namespace nuvora {

/// What the ranks from `upper` (the best) to `floor` get.
struct SportsRewardConfig {
    int upper = 0;
    int floor = 0;
    std::vector<CommonRewardConfig> reward;
    NV_RECORD(SportsRewardConfig, upper, floor, reward)
};

struct SportsActivityRewardModel {
    std::vector<SportsRewardConfig> rewards;
    NV_RECORD(SportsActivityRewardModel, rewards)
};

struct UserSportActivityDataModel {
    int Score = 0;
    /// From the last fetch; 0 for none.
    int Rank = 0;
    bool HasJoined = false;
    bool HasGotReward = false;
    /// Since the last upload that the server accepted.
    bool HasChangedScore = true;
    /// A fetch that began after the end has succeeded, so the rank is final.
    bool HasFetchedEnd = false;
    int UploadScore = 0;
    std::optional<ActivityPlayerInfoModel> PlayerInfo;
    NV_RECORD(UserSportActivityDataModel, Score, Rank, HasJoined, HasGotReward, HasChangedScore, HasFetchedEnd,
              UploadScore, PlayerInfo)
    NV_RANGES({"Score", 0, INT_MAX}, {"Rank", 0, INT_MAX}, {"UploadScore", 0, INT_MAX})
};

using UserSportActivityData = SavedActivityRecord<UserSportActivityDataModel>;

class SportsActivityBase : public ActivityBase {
public:
    Event<> OnChangeRank;
    Event<> OnRefreshPlayerInfo;

    explicit SportsActivityBase(TypeOfActivity type);

    void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) override;
    void InitFromLocal() override;
    void TryCloseActivity() override;
    void OnCloseActivity() override;
    void ClearLastData() override;
    void SaveData() override;
    void AfterSyncTime(int64_t curTime) override;

    bool CanGetGoal() const override;
    void AddGotGoal(int addScore, const std::string& from) override;
    int CurrentToken() const override { return UserData->Score; }

    /// When it is not ready, this starts whatever is missing.
    virtual bool CanShowView();
    virtual void TryToFetchLeaderboardInfo();
    const std::optional<ActivityPlayerInfoModel>& ActivityPlayerInfo() const { return UserData->PlayerInfo; }
    virtual void SetActivityPlayerInfo(const ActivityPlayerInfoModel& model);
    virtual void ChangeRank(int rank);

    RewardPairs GetRewardInfo(int rank) const;
    RewardPairs GetRewardInfo() const { return GetRewardInfo(UserData->Rank); }
    virtual bool IsRewardRank() const { return !GetRewardInfo().empty(); }
    virtual bool CanClaim() const { return UserData->HasFetchedEnd && !UserData->HasGotReward; }
    /// Pays once, and gives what was paid.
    RewardPairs ClaimReward(const std::string& from = "normal");

    virtual ActivityRequestModelBase GetActivityRequestModel() const { return {ActivityId(), Period()}; }
    UploadScoreModel GetUploadScoreModel() const { return {{ActivityId(), Period()}, UserData->Score}; }

protected:
    /// With the server's code.
    using Fail = std::function<void(int)>;

    /// Each answers on the main thread, through exactly one of its callbacks.
    virtual void HttpJoinActivityInternal(Action success, Fail fail) = 0;
    virtual void HttpUploadScoreInternal(Action success, Fail fail) = 0;
    virtual void HttpFetchLeaderboardInternal(std::function<void(const ActivityPlayerInfoModel&)> success,
                                              Fail fail) = 0;

    virtual void CheckConfig();
    virtual void DeserializeRewardModel(const std::string& text);
    void SetRewardInfo(std::vector<SportsRewardConfig> rewardConfigs);
    virtual void JoinActivity(Action onSuccess = {}, Action onFail = {});
    virtual void UploadScore();
    virtual void AfterUploadScoreSuccess();

    std::vector<SportsRewardConfig> Rewards;
    UserSportActivityData UserData;
    /// A view wants fresh information. A kind sets this, and a successful fetch clears it.
    bool IsTryToFetchInfo = false;
    bool IsFetchingPlayersInfo = false;
    bool IsJoiningActivity = false;

private:
    bool IsReadyToClose() const { return States() == TypeOfActivityStates::ReadyToClose; }
    void EndJoin(bool joined);
    void OnJoinFailed(int code);
    void OnUploadFailed(int code);
    void OnFetched(const ActivityPlayerInfoModel& snapshot, bool isFinal);
    void OnFetchFailed(int code);
};

}  // namespace nuvora
