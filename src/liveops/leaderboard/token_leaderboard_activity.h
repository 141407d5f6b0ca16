/// The league. While it runs, levels carry tokens; a win adds them to the score, multiplied by the stage of the win
/// streak. The final rank of a period moves the player a tier up or down, and the tier carries over to the next.
#pragma once

#include <set>
#include <string>

#include "liveops/leaderboard/league_tiers.h"
#include "liveops/leaderboard/robot_activity_base.h"
#include "liveops/leaderboard/token_leaderboard_encouragement.h"

namespace nuvora {

/// These two have an entry for each tier, from the lowest up.
struct TokenLeaderboardRewardsModel {
    std::vector<RobotActivityRewardModel> stage_rewards;
    NV_RECORD(TokenLeaderboardRewardsModel, stage_rewards)
};

struct TokenLeaderboardRobotsModel {
    std::vector<RobotsModel> robot_config;
    NV_RECORD(TokenLeaderboardRobotsModel, robot_config)
};

/// Stages and tiers count from 1.
struct UserTokenLeaderBoardDataModel {
    /// Of the win streak, now and before its last change.
    int stage = 1;
    int preStage = 1;
    int leagueTier = 1;
    /// The tier that this period is or was played in.
    int lastLeagueTier = 1;
    LeagueTierChangeType tierChangeType = LeagueTierChangeType::Upgrade;
    /// The event id and period that were settled last.
    std::string leagueSettledActivityKey;
    bool hasShowGuide = false;
    bool hasAutoShowLeaderboard = false;
    std::set<int> hasAutoShowStages;
    NV_RECORD(UserTokenLeaderBoardDataModel, stage, preStage, leagueTier, lastLeagueTier, tierChangeType,
              leagueSettledActivityKey, hasShowGuide, hasAutoShowLeaderboard, hasAutoShowStages)
    /// A stage counts wins in a row up to the last multiplier, and a tier is a row of the league table: both are
    /// short lists.
    static constexpr double kMostStages = 1000;
    static constexpr double kMostTiers = 1000;
    NV_RANGES({"stage", 1, kMostStages}, {"preStage", 1, kMostStages}, {"leagueTier", 1, kMostTiers},
              {"lastLeagueTier", 1, kMostTiers}, {"hasAutoShowStages", 1, kMostStages})
};

class TokenLeaderboardActivity final : public RobotActivityBase {
public:
    using Tier = TokenLeaderboardLeagueTierModel;

    static constexpr TypeOfActivity kType = TypeOfActivity::TokenLeaderboard;

    Event<> OnViewClosedAction;

    /// Null unless one is open and unlocked.
    static std::shared_ptr<TokenLeaderboardActivity> Opened();
    /// After a period that the player took part in, the next waits for a won level. A restart forgets that.
    static bool CanStartNewPeriod() { return !_forbidOpenActivity; }
    static void OnLevelPassed() { _forbidOpenActivity = false; }

    explicit TokenLeaderboardActivity(TypeOfActivity type);

    void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) override;
    void InitFromLocal() override;
    void TryCloseActivity() override;
    void ClearLastData() override;
    bool IsPlayable() const override { return RobotActivityBase::IsPlayable() && CurrentLeagueTierModel(); }
    void TryToFetchLeaderboardInfo() override;

    // Levels.
    void OnStartLevel() override;
    void OnPassLevel() override;
    void OnLevelFailed() override;
    /// Whether a level that starts now gets tokens.
    bool PlacesTokens() const;
    /// A level that began in time counts, even if it is won after the end.
    bool CanGetGoal() const override { return HasJoined(); }
    bool ShouldTokenDouble() const { return false; }
    bool HasFailLoss() const { return HasJoined() && Stage() > 1; }
    bool TryPlayAddGoalAnim(float delay);

    // Tiers. The models are null in an event without any.
    const TokenLeaderboardLeagueTiersModel& LeagueTiersModel() const { return _leagueTiers; }
    int LeagueTierMax() const;
    int LeagueTier() const { return _league.leagueTier; }
    LeagueTierChangeType TierChangeType() const { return _league.tierChangeType; }
    const Tier* CurrentLeagueTierModel() const { return TierModel(_league.leagueTier); }
    const Tier* LastLeagueTierModel() const { return TierModel(_league.lastLeagueTier); }
    const Tier* LeaderboardViewTierModel() const {
        return IsTimeUp() ? LastLeagueTierModel() : CurrentLeagueTierModel();
    }
    std::string GetLeagueTierName(int tier) const;
    bool IsHighestLeagueTier(const Tier* tier) const { return tier && tier->stage >= LeagueTierMax(); }
    static bool IsLowestLeagueTier(const Tier* tier) { return tier && tier->stage < 2; }
    void DebugSwitchStage(int tier);

    // The win streak.
    int Stage() const { return _league.stage; }
    int PreStage() const { return _league.preStage; }
    int ViewPreStage() const { return _viewPreStage; }
    void SetViewPreStage(int stage) { _viewPreStage = stage; }
    void FetchViewPreStage() { _viewPreStage = Stage(); }
    /// The multiplier of a stage; 1 in an event that has none.
    int GetStageToken(int stage) const;
    int GetCurrentStageToken() const { return GetStageToken(Stage()); }
    int GetLastStageToken() const { return GetStageToken(PreStage()); }

    // Score and rank.
    int CurrentScore() const { return CurrentToken(); }
    int FinalScore() const override { return CurrentToken(); }
    int CurrentRank() const override { return UserData->Rank; }
    int FinalRank() const override { return CurrentRank(); }
    /// As the screens last showed it; 0 in a new period.
    int LastRank() const { return lastRank; }
    int BeforeRank() const override { return lastRank; }
    void FetchLastRank() { lastRank = CurrentRank(); }
    /// What the last win brought, until a screen has shown it.
    int GainTokenCount() const { return gainTokenCount; }

    std::string ActivityName() const override { return "token_leaderboard"; }
    std::string CurrentTier() const override { return GetLeagueTierName(_league.leagueTier); }
    std::string RankingTierFrom() const override { return GetLeagueTierName(_league.lastLeagueTier); }
    std::string RankingTierTo() const override { return CurrentTier(); }

    // Screens.
    /// Only says that the intro is due; the caller opens it.
    bool TryToPopupPreview() override;
    bool TryToPopupEndView() override;
    void OnLeaderboardPreviewShowed();
    void OnLeaderboardViewShowed();
    void OnLeaderboardViewClosed();
    void OnGuideShowed();
    void OnClaimBtnClicked();
    std::string GenerateEncourageStr() const;

private:
    void DeserializeRewardModel(const std::string& text) override;
    std::optional<RobotsModel> DeserializeRobotModel(const std::string& text) const override;

    std::shared_ptr<TokenLeaderboardActivity> Shared();
    const Tier* TierModel(int tier) const { return NearestEntry(_leagueTiers.leaderboard_config, tier); }
    std::string PeriodKey() const;
    bool IsSettled() const { return _league.leagueSettledActivityKey == PeriodKey(); }
    int PlayedTier() const { return IsSettled() ? _league.lastLeagueTier : _league.leagueTier; }
    RankZones TryReadLeagueSettlementFromEventConfig() const;
    void TryApplyLeagueTierSettlement();
    void Settle(std::string key, int from, int to);
    void SetStages(int preStage, int stage);
    void SaveLeague() const;
    void ShowRulesOnce();

    static inline bool _forbidOpenActivity = false;

    UserTokenLeaderBoardDataModel _league;
    TokenLeaderboardLeagueTiersModel _leagueTiers;
    TokenLeaderboardEncouragement _encouragement;
    int _viewPreStage;
    int gainTokenCount = 0;
    int lastRank = 0;
};

}  // namespace nuvora
