/// The pinata: a short chain of tasks, each so many wins in a row. A completed task earns an egg, which pays a base
/// amount of coins and a little more for every tap.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/framework/activity_base.h"

namespace nuvora {

struct PinataStageConfig {
    /// From 1, in order.
    int stage = 0;
    int win_streak = 0;
    int base_reward_count = 0;
    int click_extra_reward_count = 0;
    NV_RECORD(PinataStageConfig, stage, win_streak, base_reward_count, click_extra_reward_count)
    /// The coins of a task and of each tap on the pinata, held to what a task's taps can add up to.
    NV_RANGES({"base_reward_count", 0, 1e6, OutOfRange::Clamp}, {"click_extra_reward_count", 0, 1e4, OutOfRange::Clamp})
};

struct PinataActivityConfig {
    std::vector<PinataStageConfig> stage_config;
    NV_RECORD(PinataActivityConfig, stage_config)
};

struct UserPinataActivityDataModel {
    /// From 1; one past the last when all are claimed.
    int TaskIndex = 1;
    int WinStreakProgress = 0;
    bool HasClaimedAllRewards = false;
    NV_RECORD(UserPinataActivityDataModel, TaskIndex, WinStreakProgress, HasClaimedAllRewards)
    NV_RANGES({"TaskIndex", 1, INT_MAX}, {"WinStreakProgress", 0, INT_MAX})
};

using UserPinataActivityData = SavedActivityRecord<UserPinataActivityDataModel>;

class PinataActivity final : public ActivityBase {
public:
    static constexpr TypeOfActivity kType = TypeOfActivity::Pinata;
    static constexpr const char* HasAutoShownEntryTipKey = "PinataHasAutoShownEntryTip";
    static constexpr const char* TrackingPageTypeHome = "home";
    static constexpr const char* TrackingPageTypeFinish = "finish";
    static constexpr const char* TrackingFromHome = "home";
    static constexpr const char* TrackingFromGameEnd = "game_end";
    static constexpr const char* TrackingFromLaunch = "launch";

    /// A new task that the entry has yet to announce, and the source of the claim that led to it.
    struct StageTip {
        int stage;
        std::string from;
    };

    explicit PinataActivity(TypeOfActivity type);

    void InitNew(const ActivityInfoResultModel& config, int duration, int levelLimit) override;
    void InitFromLocal() override;
    void TryCloseActivity() override;
    void ClearLastData() override;
    void SaveData() override;
    bool CanGetGoal() const override;
    void AddGotGoal(int count, const std::string& from) override;
    void OnPassLevel() override;
    void OnLevelFailed() override;
    bool TryToPopupPreview() override;

    /// Never empty.
    const std::vector<PinataStageConfig>& StageConfigs() const { return _config.stage_config; }
    /// A task out of range stands for the first or the last.
    const PinataStageConfig& GetStageConfig(int taskIndex) const;
    std::vector<int> Goals() const;
    int GetGoal(int taskIndex) const { return GetStageConfig(taskIndex).win_streak; }

    int CurrentTaskIndex() const { return UserData->TaskIndex; }
    int CurrentGoal() const { return GetGoal(CurrentTaskIndex()); }
    int WinStreakProgress() const { return UserData->WinStreakProgress; }
    int CurrentBaseRewardCount() const { return GetStageConfig(CurrentTaskIndex()).base_reward_count; }
    int CurrentClickExtraRewardCount() const { return GetStageConfig(CurrentTaskIndex()).click_extra_reward_count; }
    int GetCurrentRewardCount(int extraClickCount) const;
    int TrackingCurrentProgress() const;

    bool HasFinishedAllTasks() const { return CurrentTaskIndex() > static_cast<int>(StageConfigs().size()); }
    bool HasClaimedAllRewards() const { return UserData->HasClaimedAllRewards; }
    bool IsCurrentTaskCompleted() const { return !HasFinishedAllTasks() && WinStreakProgress() >= CurrentGoal(); }
    bool IsStageLocked(int stage) const;
    bool IsStageCompleted(int stage) const;

    bool CanClaimCurrentStageReward() const { return IsCurrentTaskCompleted(); }
    /// Opens the egg if one is due.
    bool TryToPopupRewardClaim(std::string_view from);
    /// Gives the coins paid. The coin counter is left for the coins' flight to update.
    int ClaimCurrentStageReward(int extraClickCount);
    void MoveToNextTask();
    static std::string NormalizeTrackingFrom(std::string_view from);

    /// Once in the life of the game, whatever the period.
    static bool HasAutoShownEntryTip();
    static void MarkEntryTipAutoShown();
    bool CanAutoShowEntryTip() const { return !IsLocked() && !HasAutoShownEntryTip(); }
    std::optional<StageTip> TryGetPendingStageIncreasedTipStage() const { return _pendingStageIncreasedTip; }
    void ConsumePendingStageIncreasedTipStage(int stage);

private:
    void CheckConfig();
    void NotifyDataChanged();

    UserPinataActivityData UserData;
    PinataActivityConfig _config;
    std::optional<StageTip> _pendingStageIncreasedTip;
    std::string _lastRewardClaimPopupFrom = TrackingFromHome;
};

}  // namespace nuvora
