/*
 * Carries a player through a race against robots, from configuration to reward. The stored
 * configuration texts become reward bands and a set-up for the robots manager, and joining then
 * generates the robots. Score gains and refreshes ask the manager for a snapshot that ranks the
 * player's score. The first refresh after the end sets HasFetchedEnd, which freezes the rank,
 * opens the claim and, together with HasGotReward, lets the activity close. These flags live in
 * UserData and are saved along with the base's data.
 */
#include "liveops/leaderboard/robot_activity_base.h"

#include "board/data/player_data_controller.h"
#include "foundation/core/event_util.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {

RobotActivityBase::RobotActivityBase(TypeOfActivity type)
    : ActivityBase(type), UserData("UserRobotActivityData", type, SaveDataHelper::kDefaultFile) {}

void RobotActivityBase::InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) {
    ActivityBase::InitNew(config, duration, levelLimit);
    CheckConfig();
    CheckRobotConfig(true);
    SetFirstStates(duration);
}

void RobotActivityBase::InitFromLocal() {
    SetStates(UserBaseData->ActivityLastStates);
    CheckConfig();
    CheckRobotConfig(false);
}

void RobotActivityBase::CheckConfig() {
    // Parsed only while there are no bands, so rewards that were already set are kept.
    if (Rewards.empty() && !UserBaseData->RewardConfig.empty()) DeserializeRewardModel(UserBaseData->RewardConfig);
}

void RobotActivityBase::DeserializeRewardModel(const std::string& text) {
    const json::Origin origin("the rewards of " + ActivityName());
    // Text that cannot be parsed leaves the bands as they were.
    if (const auto model = TryParseJson<RobotActivityRewardModel>(text)) SetRewardInfo(model->rewards);
}

std::optional<RobotsModel> RobotActivityBase::DeserializeRobotModel(const std::string& text) const {
    const json::Origin origin("the robots of " + ActivityName());
    return TryParseJson<RobotsModel>(text);
}

void RobotActivityBase::CheckRobotConfig(bool isNew) {
    // Without a configuration the manager is not initialised, and the saved multipliers stay as
    // they are.
    if (UserBaseData->EventConfig.empty()) return;
    const std::optional<RobotsModel> model = DeserializeRobotModel(UserBaseData->EventConfig);
    if (isNew) {
        robotsManager.InitNew(ActivityType(), model);
    } else {
        robotsManager.InitFromLocal(ActivityType(), model);
    }
    UserData->ScoreIncreaseModel = robotsManager.GetScoreIncreaseInfo();
}

void RobotActivityBase::JoinActivity(Action onSuccess, Action /*onFail*/) {
    if (IsLocked() || HasPlayEnded() || HasJoined() || !IsPlayable()) return;
    robotsManager.GenerateNewRobots(EndTime());
    BehaviorTrackerUtil::Instance().JoinActivity(true, "", *this);
    // Must be set before the refresh below, which turns away a player who has not joined. The
    // robots come earlier still, so that the first snapshot can rank against them.
    UserData->HasJoined = true;
    TryToFetchLeaderboardInfo();
    SaveData();
    EventUtil::Trigger(Events::OnActivityJoined, ActivityType());
    if (onSuccess) onSuccess();
}

void RobotActivityBase::TryToFetchLeaderboardInfo() {
    if (IsLocked() || !HasJoined() || HasFetchedEnd()) return;
    // From here on a refresh after the end is turned away by the check above, even if the manager
    // gave no snapshot this time.
    UserData->HasFetchedEnd = IsTimeUp();
    if (const auto snapshot = robotsManager.GetLeaderBoardInfo(UserData->Score)) {
        // The snapshot is stored before either event is raised, so listeners to the rank change
        // already find the new player info.
        SetActivityPlayerInfo(*snapshot);
        ChangeRank(snapshot->rank);
    }
    // The final rank is settled on at once, so it must not be taken anew after a restart.
    if (HasFetchedEnd()) SaveData();
}

void RobotActivityBase::SetActivityPlayerInfo(const ActivityPlayerInfoModel& snapshot) {
    UserData->PlayerInfo = snapshot;
    UserData->Rank = snapshot.rank;
    OnRefreshPlayerInfo.Raise();
}

void RobotActivityBase::ChangeRank(int rank) {
    UserData->Rank = rank;
    OnChangeRank.Raise();
}

bool RobotActivityBase::CanGetGoal() const {
    return HasJoined() && (States() == TypeOfActivityStates::Ongoing || States() == TypeOfActivityStates::Deadline);
}

void RobotActivityBase::AddGotGoal(int addScore, const std::string& from) {
    if (!CanGetGoal()) return;
    // Added as doubles, since the int sum could overflow.
    UserData->Score = TruncateToInt(static_cast<double>(UserData->Score) + addScore);
    // Points gained after the final refresh still raise the score but no longer move the rank.
    // Before it, the rank is updated here without raising OnChangeRank.
    if (!HasFetchedEnd()) {
        if (const auto snapshot = robotsManager.GetLeaderBoardInfo(UserData->Score)) UserData->Rank = snapshot->rank;
    }
    ActivityBase::AddGotGoal(addScore, from);
}

RankReward RobotActivityBase::GetRewardInfo(int rank) const {
    const int index = FindRankBand(Rewards, rank);
    // A rank outside the bands gives no rewards but still reads as band 1, so tell the two apart
    // by the rewards. A match at index 2 is band 3.
    if (index < 0) return {};
    return {Rewards[index].is_show, ToRewardPairs(Rewards[index].reward), index + 1};
}

RankReward RobotActivityBase::ClaimReward(bool refreshImmediately) {
    // Marked before paying, so a second call gets an empty entry and pays nothing. The end of the
    // race is not checked here; CanClaim does that.
    if (std::exchange(UserData->HasGotReward, true)) return {};
    RankReward entry = GetRewardInfo();
    PlayerDataController::Instance().AddRewards(
        entry.rewards, MakeRewardSource("claim", UserData->Rank, CurrentToken()), refreshImmediately);
    SaveData();
    return entry;
}

void RobotActivityBase::AfterSyncTime(int64_t curTime) {
    // With time left, an end that only the device's clock saw is undone before a refresh could make it final.
    const bool hasTimeLeft = curTime < EndTime();
    if (hasTimeLeft) ActivityBase::AfterSyncTime(curTime);
    if (!IsLocked() && HasJoined()) {
        // The robots catch up first, because the refresh that follows may fix the final rank from
        // their scores.
        robotsManager.AfterSyncTime();
        TryToFetchLeaderboardInfo();
    }
    if (!hasTimeLeft) ActivityBase::AfterSyncTime(curTime);
}

void RobotActivityBase::TryCloseActivity() {
    if (HasFetchedEnd() && UserData->HasGotReward) ActivityBase::TryCloseActivity();
}

void RobotActivityBase::OnCloseActivity() {
    ActivityBase::OnCloseActivity();
    OnChangeRank.Clear();
    OnRefreshPlayerInfo.Clear();
    robotsManager.ClearData();
}

void RobotActivityBase::ClearLastData() {
    ActivityBase::ClearLastData();
    // Saved at once, so that a restart does not bring back the last period's score, join and
    // claim.
    UserData.model = {};
    SaveData();
}

void RobotActivityBase::SaveData() {
    ActivityBase::SaveData();
    UserData.Save();
}

}  // namespace nuvora
