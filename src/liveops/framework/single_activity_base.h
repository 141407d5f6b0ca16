/// An activity that the player runs alone: goals add to one counter, which climbs a ladder of stages that each pay
/// once.
#pragma once

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "liveops/framework/activity_base.h"

namespace nuvora {

/// One stage of the ladder.
struct SingleRewardConfig {
    /// On top of all earlier stages.
    int goal = 0;
    /// The look of its box.
    int type = 0;
    std::vector<CommonRewardConfig> reward;
    NV_RECORD(SingleRewardConfig, goal, type, reward)
};

struct SingleActivityRewardModel {
    std::vector<SingleRewardConfig> rewards;
    NV_RECORD(SingleActivityRewardModel, rewards)
};

struct UserSingleActivityDataModel {
    /// The stages that have been claimed.
    std::set<int> FinishedStage;
    int Progress = 0;
    NV_RECORD(UserSingleActivityDataModel, FinishedStage, Progress)
    NV_RANGES({"FinishedStage", 0, INT_MAX}, {"Progress", 0, INT_MAX})
};

using UserSingleActivityData = SavedActivityRecord<UserSingleActivityDataModel>;

class SingleActivityBase : public ActivityBase {
public:
    /// A place on the ladder: how many stages are passed, and the progress inside the next.
    template <class Number>
    struct Place {
        int stage = 0;
        Number remainProgress = 0;
    };

    explicit SingleActivityBase(TypeOfActivity type);

    void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) override;
    void InitFromLocal() override;
    void TryCloseActivity() override;
    void ClearLastData() override;
    void SaveData() override;

    bool CanGetGoal() const override;
    /// Neither saves nor reports.
    void AddGotGoal(int addCount, const std::string& from) override;
    int CurrentToken() const override { return Progress(); }
    void OnStartLevel() override;

    const std::vector<SingleRewardConfig>& Stages() const { return Rewards.rewards; }
    int StageCount() const { return static_cast<int>(Stages().size()); }
    int Progress() const { return UserData->Progress; }
    /// Where the entry stands before it has shown the last level's goals.
    int ProgressWithoutAnim() const { return Progress() - CacheAnimProgress; }
    /// Has the entry fly in the goals won since the last level began; false when there are none.
    virtual bool TryPlayAddGoalAnim(float delay);

    Place<int> PlaceOf(int progress) const;
    /// For a progress that is being animated: a stage counts as passed just short of its goal.
    virtual Place<float> GetStage(float progress) const;
    virtual Place<int> GetCurStage() const { return PlaceOf(Progress()); }
    virtual bool HasFinishedAllStage() const { return GetCurStage().stage == StageCount(); }

    virtual bool CanClaimReward() const { return ClaimedCount() < GetCurStage().stage; }
    virtual bool CanClaimStageReward(int stage) const;
    virtual bool HasClaimAllRewards() const { return ClaimedCount() == StageCount(); }
    /// Gives what was paid: nothing for a stage that is claimed or unknown. The caller has checked that it is reached.
    virtual RewardPairs ClaimStageReward(int stage, const std::string& from);

protected:
    /// Closes the activity when its ladder is of no use.
    virtual void CheckConfig();
    virtual void DeserializeRewardModel(const std::string& text);

    UserSingleActivityData UserData;
    SingleActivityRewardModel Rewards;
    /// Goals won since the current level began.
    int CacheAnimProgress = 0;

private:
    void CutLadder();
    int ClaimedCount() const { return static_cast<int>(UserData->FinishedStage.size()); }
};

}  // namespace nuvora
