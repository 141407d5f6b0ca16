/*
 * Drives a server leaderboard through join, upload and fetch, with a saved record that says how
 * far the player has got. A successful join or upload goes on to a fetch, and the fetch stores the
 * players and the rank that decides the reward. Failures are sorted by server code into joining,
 * sending again or closing. Flags for a running join and a running fetch hold back duplicates of
 * those requests. Once a fetch begun after the end succeeds, the rank is final and can be claimed.
 */
#include "liveops/framework/sports_activity_base.h"

#include <utility>

#include "board/data/player_data_controller.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

// Each group is compared only in the failure handler of its own request: OnJoinFailed,
// OnUploadFailed or OnFetchFailed.
enum ServerCode {
    kJoinAlreadyJoined = 70101,
    kJoinEventUnknown = 70102,
    kJoinEventOver = 70103,
    kUploadNotJoined = 70201,
    kUploadTryAgain = 70203,
    kUploadEventOver = 70204,
    kFetchNotJoined = 70301,
    kFetchEventOver = 70304,
};

}  // namespace

SportsActivityBase::SportsActivityBase(TypeOfActivity type)
    : ActivityBase(type), UserData("UserSportsActivityData", type) {}

void SportsActivityBase::InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) {
    ActivityBase::InitNew(config, duration, levelLimit);
    CheckConfig();
    if (!HasBeenClosed()) SetFirstStates(duration);
}

void SportsActivityBase::InitFromLocal() {
    // Restored before CheckConfig, which may close the activity; the other way round, the saved
    // state would be set over that close.
    SetStates(UserBaseData->ActivityLastStates);
    CheckConfig();
}

void SportsActivityBase::CheckConfig() {
    if (Rewards.empty()) DeserializeRewardModel(UserBaseData->RewardConfig);
}

void SportsActivityBase::DeserializeRewardModel(const std::string& text) {
    const json::Origin origin("the rewards of " + ActivityName());
    if (auto model = TryParseJson<SportsActivityRewardModel>(text)) SetRewardInfo(std::move(model->rewards));
    if (Rewards.empty()) CloseForLackOfRewards();
}

void SportsActivityBase::SetRewardInfo(std::vector<SportsRewardConfig> rewardConfigs) {
    // An empty list is ignored, so bands that are already loaded stay in use.
    if (!rewardConfigs.empty()) Rewards = std::move(rewardConfigs);
}

void SportsActivityBase::TryCloseActivity() {
    const bool wasNeverPlayed = IsLocked() && (IsTimeUp() || States() == TypeOfActivityStates::Deadline);
    // An activity that was played needs both the final fetch and the claim. ClaimReward sets its
    // flag even for a rank that pays nothing, so players without a prize can reach this close too.
    if (wasNeverPlayed || (UserData->HasFetchedEnd && UserData->HasGotReward)) ActivityBase::TryCloseActivity();
}

void SportsActivityBase::OnCloseActivity() {
    ActivityBase::OnCloseActivity();
    OnChangeRank.Clear();
    OnRefreshPlayerInfo.Clear();
}

void SportsActivityBase::ClearLastData() {
    ActivityBase::ClearLastData();
    UserData.model = {};
}

void SportsActivityBase::SaveData() {
    ActivityBase::SaveData();
    UserData.Save();
}

void SportsActivityBase::AfterSyncTime(int64_t curTime) {
    ActivityBase::AfterSyncTime(curTime);
    // Also serves as a refresh: when time is up, UploadScore fetches the leaderboard instead of
    // sending.
    if (!HasBeenClosed()) UploadScore();
}

bool SportsActivityBase::CanGetGoal() const { return States() == TypeOfActivityStates::Ongoing && UserData->HasJoined; }

void SportsActivityBase::AddGotGoal(int addScore, const std::string& /*from*/) {
    if (!CanGetGoal()) return;
    UserData->Score = SumToInt(UserData->Score, addScore);
    UserData->HasChangedScore = true;
}

// Takes at most one step per call and returns false while doing so, so a view has to ask again.
// Rank 0 counts as no rank yet.
bool SportsActivityBase::CanShowView() {
    const bool isRanked = UserData->PlayerInfo && UserData->PlayerInfo->rank != 0;
    if (Rewards.empty()) {
        // Even when this loads the rewards, the current call still returns false.
        CheckConfig();
    } else if (UserData->HasChangedScore && IsTryToFetchInfo) {
        // The score goes up first, because the fetch that follows a successful upload can then
        // show a ranking that includes it.
        UploadScore();
    } else if (UserData->HasFetchedEnd || (isRanked && !IsTryToFetchInfo)) {
        return true;
    } else {
        TryToFetchLeaderboardInfo();
    }
    return false;
}

void SportsActivityBase::JoinActivity(Action onSuccess, Action onFail) {
    // The flag covers the time until the answer, and HasJoined the time after it, so repeated
    // calls send one join. In these cases neither callback is called.
    if (IsJoiningActivity || IsReadyToClose() || UserData->HasJoined) return;
    IsJoiningActivity = true;
    const auto joined = [this, onSuccess] {
        EndJoin(true);
        // Set before onSuccess runs, so the caller's code already finds the player joined and
        // CanGetGoal can hold.
        UserData->HasJoined = true;
        TryToFetchLeaderboardInfo();
        if (onSuccess) onSuccess();
    };
    const auto refused = [this, onFail](int code) {
        // Clears the joining flag before onFail, so that the callback may start another join.
        EndJoin(false);
        if (onFail) onFail();
        OnJoinFailed(code);
    };
    HttpJoinActivityInternal(WhileAlive(this, joined), WhileAlive(this, refused));
}

void SportsActivityBase::EndJoin(bool joined) {
    BehaviorTrackerUtil::Instance().JoinActivity(joined, "join", *this);
    IsJoiningActivity = false;
}

void SportsActivityBase::OnJoinFailed(int code) {
    // The server already knows the player, so the local record is brought into line, although the
    // caller has been told of a failure.
    if (code == kJoinAlreadyJoined) UserData->HasJoined = true;
    if (code == kJoinEventUnknown || code == kJoinEventOver) CloseNow();
}

void SportsActivityBase::UploadScore() {
    // After the end no score is sent; what is still needed is the final ranking.
    if (IsTimeUp()) return TryToFetchLeaderboardInfo();
    if (States() != TypeOfActivityStates::Ongoing || UserData->HasGotReward || !UserData->HasChangedScore) return;
    HttpUploadScoreInternal(WhileAlive(this, [this] { AfterUploadScoreSuccess(); }),
                            WhileAlive(this, [this](int code) { OnUploadFailed(code); }));
}

void SportsActivityBase::AfterUploadScoreSuccess() {
    UserData->HasChangedScore = false;
    UserData->UploadScore = UserData->Score;
    TryToFetchLeaderboardInfo();
}

// Codes not listed here change nothing: HasChangedScore stays set, so a later UploadScore sends
// the score again.
void SportsActivityBase::OnUploadFailed(int code) {
    if (code == kUploadNotJoined) JoinActivity();
    if (code == kUploadTryAgain && !IsReadyToClose()) UploadScore();
    if (code == kUploadEventOver) CloseNow();
}

void SportsActivityBase::TryToFetchLeaderboardInfo() {
    // After a final fetch the ranking no longer changes, so further requests are dropped.
    if (IsFetchingPlayersInfo || UserData->HasFetchedEnd) return;
    IsFetchingPlayersInfo = true;
    // Whether the fetch is final is decided when it is sent. One sent before the end but answered
    // after it may carry an earlier ranking, and must not unlock the claim.
    const auto fetched = [this, isFinal = IsReadyToClose()](const ActivityPlayerInfoModel& snapshot) {
        OnFetched(snapshot, isFinal);
    };
    HttpFetchLeaderboardInternal(WhileAlive(this, fetched),
                                 WhileAlive(this, [this](int code) { OnFetchFailed(code); }));
}

void SportsActivityBase::OnFetched(const ActivityPlayerInfoModel& snapshot, bool isFinal) {
    // Set before the events below, so that their listeners already get the right answer from
    // CanClaim.
    if (isFinal) UserData->HasFetchedEnd = true;
    IsTryToFetchInfo = IsFetchingPlayersInfo = false;
    // Comes before ChangeRank: listeners of OnRefreshPlayerInfo see the new snapshot while the
    // stored Rank is still the previous one.
    SetActivityPlayerInfo(snapshot);
    ChangeRank(snapshot.rank);
}

void SportsActivityBase::OnFetchFailed(int code) {
    IsFetchingPlayersInfo = false;
    // A player unknown to the server can join only while the event runs; after the end there is no
    // ranking to wait for.
    if (code == kFetchEventOver || (code == kFetchNotJoined && IsReadyToClose())) {
        CloseNow();
    } else if (code == kFetchNotJoined) {
        JoinActivity();
    }
}

void SportsActivityBase::SetActivityPlayerInfo(const ActivityPlayerInfoModel& model) {
    UserData->PlayerInfo = model;
    OnRefreshPlayerInfo.Raise();
}

void SportsActivityBase::ChangeRank(int rank) {
    UserData->Rank = rank;
    OnChangeRank.Raise();
}

RewardPairs SportsActivityBase::GetRewardInfo(int rank) const {
    // A negative index means that no band covers the rank, which gives an empty reward; index 1
    // would pick the second band.
    const int band = FindRankBand(Rewards, rank);
    return band < 0 ? RewardPairs{} : ToRewardPairs(Rewards[band].reward);
}

RewardPairs SportsActivityBase::ClaimReward(const std::string& from) {
    // Sets the flag and tests its old value in one step: the first call sees false and goes on,
    // later ones return empty. CanClaim is left to the caller, as this uses whatever rank is
    // stored.
    if (std::exchange(UserData->HasGotReward, true)) return {};
    // The claim is recorded before anything is paid, so code called during the payment cannot
    // claim again.
    SaveData();
    RewardPairs rewards = GetRewardInfo();
    if (!rewards.empty()) PlayerDataController::Instance().AddRewards(rewards, {from, 0, 0, ActivityId(), KindName()});
    BehaviorTrackerUtil::Instance().ClaimActivityReward(UserData->Rank, "claim", *this);
    return rewards;
}

}  // namespace nuvora
