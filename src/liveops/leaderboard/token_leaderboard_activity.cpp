/*
 * Runs a tiered league on top of the robot activity. Starting a level joins the player, and each
 * counted win adds tokens times the streak multiplier and raises the stage. Once the time is up
 * and the final table is fetched, the rank moves the tier, and claiming the reward lets the event
 * close. The league record has its own save and is written whenever it changes. The tier in which
 * the period is played selects both the rewards and the robots.
 */
#include "liveops/leaderboard/token_leaderboard_activity.h"

#include <fmt/core.h>

#include "ads/game/ad_reward_controller.h"
#include "base/math.h"
#include "board/data/game_data_controller.h"
#include "foundation/core/csv_loader.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "liveops/framework/activity_class.h"
#include "liveops/framework/activity_controller.h"
#include "liveops/leaderboard/token_leaderboard_tip_view.h"
#include "liveops/leaderboard/token_leaderboard_view.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr std::string_view kLeagueKey = "UserTokenLeaderboardActivityData";
// Used when there is no tier or its rank_config can't be parsed.
constexpr RankZones kDefaultZones{.promote = 0, .demote = 99};

}  // namespace

NV_REGISTER_ACTIVITY(TokenLeaderboardActivity)

std::shared_ptr<TokenLeaderboardActivity> TokenLeaderboardActivity::Opened() {
    return ActivityController::Instance().TryGetOpenedActivity<TokenLeaderboardActivity>();
}

// The league is declared before _viewPreStage in the class and so is loaded first; Stage() would
// read an unset record otherwise.
TokenLeaderboardActivity::TokenLeaderboardActivity(TypeOfActivity type)
    : RobotActivityBase(type),
      _league(SaveDataHelper::Load<UserTokenLeaderBoardDataModel>(kLeagueKey)),
      _encouragement(CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv("TokenLeaderboardEncourageStrs"))),
      _viewPreStage(Stage()) {
    // A restart drops a stage step not yet shown: a saved 2 to 3 becomes 3 and 3.
    SetStages(Stage(), Stage());
}

std::shared_ptr<TokenLeaderboardActivity> TokenLeaderboardActivity::Shared() {
    // shared_from_this needs an owner, so this can't be used in the constructor.
    return std::static_pointer_cast<TokenLeaderboardActivity>(shared_from_this());
}

void TokenLeaderboardActivity::SaveLeague() const { SaveDataHelper::Save(kLeagueKey, _league); }

void TokenLeaderboardActivity::InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) {
    RobotActivityBase::InitNew(config, duration, levelLimit);
    lastRank = 0;
}

void TokenLeaderboardActivity::InitFromLocal() {
    RobotActivityBase::InitFromLocal();
    // The rank comes from the user data, so it is read after the base class has loaded.
    FetchLastRank();
}

// One text holds both the rewards and the tiers. They are parsed apart, so if one fails the other
// still applies, and a failed one leaves the earlier values in place. After settlement the rewards
// are still those of the tier played: a player promoted from 3 to 4 gets the rewards of tier 3.
void TokenLeaderboardActivity::DeserializeRewardModel(const std::string& text) {
    const json::Origin origin("the rewards of " + ActivityName());
    const auto model = TryParseJson<TokenLeaderboardRewardsModel>(text);
    if (const auto* own = model ? NearestEntry(model->stage_rewards, PlayedTier()) : nullptr)
        SetRewardInfo(own->rewards);
    if (const auto tiers = TryParseJson<TokenLeaderboardLeagueTiersModel>(text)) _leagueTiers = *tiers;
}

std::optional<RobotsModel> TokenLeaderboardActivity::DeserializeRobotModel(const std::string& text) const {
    const json::Origin origin("the robots of " + ActivityName());
    const auto model = TryParseJson<TokenLeaderboardRobotsModel>(text);
    if (const auto* own = model ? NearestEntry(model->robot_config, PlayedTier()) : nullptr) return *own;
    return std::nullopt;
}

// Wipes the record but carries the tier over. After a promotion from 3 to 4, both tier fields
// become 4, so the new period starts in 4 with the streak back at stage 1. The change type
// survives for screens that still ask for it.
void TokenLeaderboardActivity::ClearLastData() {
    RobotActivityBase::ClearLastData();
    lastRank = gainTokenCount = 0;
    _viewPreStage = 1;
    const UserTokenLeaderBoardDataModel before = std::exchange(_league, {});
    _league.leagueTier = _league.lastLeagueTier = std::max(before.leagueTier, 1);
    _league.tierChangeType = before.tierChangeType;
    SaveLeague();
}

void TokenLeaderboardActivity::TryCloseActivity() {
    if (!HasPlayEnded() || HasBeenClosed()) return;
    // A player who takes part keeps the event open until the time is up, the final table is
    // fetched and the reward is claimed. One who never joined, or is locked out, doesn't hold it
    // up.
    if (HasJoined() && !IsLocked() && !(IsTimeUp() && HasFetchedEnd() && UserData->HasGotReward)) return;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the tests above replace those of the class in between.
    ActivityBase::TryCloseActivity();
    // The list of events that the closing asked for arrives in a later frame.
    if (HasBeenClosed() && HasJoined()) _forbidOpenActivity = true;
}

void TokenLeaderboardActivity::OnStartLevel() {
    if (IsLocked() || !IsPlayable()) return;
    if (!HasJoined()) {
        JoinActivity();
        // Taken right after joining, so that a later climb is measured from the starting rank.
        FetchLastRank();
    }
    ShowRulesOnce();
}

void TokenLeaderboardActivity::ShowRulesOnce() {
    if (SaveDataHelper::Load(TokenLeaderboardTipView::kShownKey, false)) return;
    // Saved before the rules open, so they don't come up again even if the app stops before the
    // next frame.
    SaveDataHelper::Save(TokenLeaderboardTipView::kShownKey, true);
    AdRewardController::Instance().HideBanner();
    // The level is built in this frame. The rules open in the next, so that the two make no one long frame.
    Timer::DelayFrameAction(this, 1, [this] {
        TokenLeaderboardTipView::Show(Shared(), [] { AdRewardController::Instance().DisplayBanner(); });
    });
}

bool TokenLeaderboardActivity::PlacesTokens() const {
    return States() == TypeOfActivityStates::Ongoing && IsPlayable();
}

void TokenLeaderboardActivity::OnPassLevel() {
    RobotActivityBase::OnPassLevel();
    const GameDataController& level = GameDataController::Instance();
    if (!HasJoined() || !level.HasLeaderboardToken() || !IsPlayable()) return;
    // The tier can be used unchecked, since IsPlayable is false without one. The stage is still
    // the one before this win: a multiplier of 2 and 7 tokens give 14.
    const double multiplier = CurrentLeagueTierModel()->enable_streak_multiplier ? GetCurrentStageToken() : 1;
    const int gain = TruncateToInt(multiplier * level.CollectedLeaderboardTokenCount());
    AddGotGoal(gain, "level success");
    gainTokenCount = gain;
    const int lastStage = std::max(static_cast<int>(ScoreIncreaseInfo().size()), 1);
    // The streak stops at the last multiplier: with 3 of them, stage 3 stays at 3. Without any it
    // stays at 1. A won level without tokens returned earlier and leaves the streak as it was.
    SetStages(Stage(), std::min(SumToInt(Stage(), 1), lastStage));
}

void TokenLeaderboardActivity::OnLevelFailed() {
    if (HasJoined()) SetStages(1, 1);
}

// A preStage below the stage marks a step that the leaderboard hasn't shown yet; closing that view
// makes them equal.
void TokenLeaderboardActivity::SetStages(int preStage, int stage) {
    _league.preStage = preStage;
    _league.stage = stage;
    SaveLeague();
}

int TokenLeaderboardActivity::GetStageToken(int stage) const {
    const int* multiplier = NearestEntry(ScoreIncreaseInfo(), stage);
    return multiplier ? *multiplier : 1;
}

bool TokenLeaderboardActivity::TryPlayAddGoalAnim(float delay) {
    // The gain isn't cleared here, so a further call plays it again until the leaderboard view
    // closes.
    if (!HasJoined() || gainTokenCount <= 0) return false;
    DoFlyItemAnim(gainTokenCount, delay);
    return true;
}

int TokenLeaderboardActivity::LeagueTierMax() const {
    // At least 1, because std::clamp from 1 to this value is undefined if the upper bound is
    // lower.
    return std::max(static_cast<int>(_leagueTiers.leaderboard_config.size()), 1);
}

std::string TokenLeaderboardActivity::GetLeagueTierName(int tier) const {
    const Tier* model = TierModel(tier);
    return model ? model->rank_name : "";
}

void TokenLeaderboardActivity::TryToFetchLeaderboardInfo() {
    // Read before the fetch: if the time runs out during it, the table may not be final, and
    // settlement waits for a later call.
    const bool wasTimeUp = IsTimeUp();
    RobotActivityBase::TryToFetchLeaderboardInfo();
    if (wasTimeUp && HasJoined() && HasFetchedEnd()) TryApplyLeagueTierSettlement();
}

// The period is part of the key, so each period of the same event is settled on its own.
std::string TokenLeaderboardActivity::PeriodKey() const { return fmt::format("{0}_{1}", ActivityId(), Period()); }

RankZones TokenLeaderboardActivity::TryReadLeagueSettlementFromEventConfig() const {
    const Tier* tier = CurrentLeagueTierModel();
    return tier ? RankZones::Parse(tier->rank_config).value_or(kDefaultZones) : kDefaultZones;
}

void TokenLeaderboardActivity::TryApplyLeagueTierSettlement() {
    // Later fetches in the same period stop here, or the tier would move again each time.
    if (IsSettled()) return;
    const RankZones zones = TryReadLeagueSettlementFromEventConfig();
    const int step = zones.Promotes(CurrentRank()) ? 1 : zones.Demotes(CurrentRank()) ? -1 : 0;
    // The table may have shrunk since the tier was saved: tier 8 in a table of 5 counts as 5.
    const int from = std::clamp(LeagueTier(), 1, LeagueTierMax());
    Settle(PeriodKey(), from, std::clamp(from + step, 1, LeagueTierMax()));
}

void TokenLeaderboardActivity::Settle(std::string key, int from, int to) {
    using enum LeagueTierChangeType;
    _league.leagueSettledActivityKey = std::move(key);
    _league.leagueTier = to;
    _league.lastLeagueTier = from;
    // The type follows from the tiers and not from the rank, so a promotion out of the highest
    // tier, clamped back to it, reads as Maintain.
    _league.tierChangeType = to > from ? Upgrade : to < from ? Demote : Maintain;
    SaveLeague();
}

void TokenLeaderboardActivity::DebugSwitchStage(int tier) {
    tier = std::clamp(tier, 1, LeagueTierMax());
    robotsManager.ClearData();
    // The tier must be set before the robots are read, as they are chosen by the played tier.
    // DebugChangeModel is needed because InitNew would keep the old model.
    Settle("", tier, tier);
    robotsManager.DebugChangeModel(DeserializeRobotModel(UserBaseData->EventConfig));
    robotsManager.GenerateNewRobots(EndTime());
    TryToFetchLeaderboardInfo();
    SaveData();
}

bool TokenLeaderboardActivity::TryToPopupPreview() {
    return !IsTimeUp() && !IsLocked() && !HasJoined() && !HasShowPreview() && IsPlayable();
}

bool TokenLeaderboardActivity::TryToPopupEndView() {
    // Someone who didn't join has no result to see, so the event is only closed, if its play has
    // ended.
    if (!HasJoined()) TryCloseActivity();
    if (!HasJoined() || !IsTimeUp()) return false;
    TokenLeaderboardView::Show(Shared(), "");
    return true;
}

void TokenLeaderboardActivity::OnLeaderboardPreviewShowed() {
    SetHasShowPreview(true);
    SaveData();
}

void TokenLeaderboardActivity::OnLeaderboardViewShowed() {
    SetHasShowPreview(true);
    _league.hasAutoShowStages.insert(Stage());
    _league.hasAutoShowLeaderboard = true;
    SaveLeague();
}

void TokenLeaderboardActivity::OnLeaderboardViewClosed() {
    FetchLastRank();
    FetchViewPreStage();
    gainTokenCount = 0;
    SetStages(Stage(), Stage());
    // Raised last, so that listeners find the rank, stage and gain already marked as shown.
    OnViewClosedAction.Raise();
}

void TokenLeaderboardActivity::OnGuideShowed() {
    _league.hasShowGuide = true;
    SaveLeague();
}

void TokenLeaderboardActivity::OnClaimBtnClicked() {
    // A claimed reward isn't claimed again. The claim also has to come before the closing, which
    // is refused to a participant until HasGotReward is set.
    if (!UserData->HasGotReward) {
        ClaimReward(false);
        BehaviorTrackerUtil::Instance().ClaimActivityReward(CurrentRank(), "claim", *this);
    }
    TryCloseActivity();
}

std::string TokenLeaderboardActivity::GenerateEncourageStr() const {
    const std::vector<TopListModel> noRows;
    return _encouragement.Generate({.rows = ActivityPlayerInfo() ? ActivityPlayerInfo()->top_list : noRows,
                                    .score = CurrentScore(),
                                    .rank = CurrentRank(),
                                    .rankUp = std::max(0, SumToInt(lastRank, -int64_t{CurrentRank()})),
                                    .zones = TryReadLeagueSettlementFromEventConfig(),
                                    .isLowestTier = IsLowestLeagueTier(CurrentLeagueTierModel()),
                                    .isHighestTier = IsHighestLeagueTier(CurrentLeagueTierModel())});
}

}  // namespace nuvora
