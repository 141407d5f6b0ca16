/// Owns today's quests and their chest. At local midnight it pays what was finished but not claimed, and deals the
/// next day of the cycle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/daily/daily_quest_config_model.h"
#include "economy/daily/quest_model.h"
#include "foundation/core/singleton.h"
#include "liveops/framework/count_down_timer.h"
#include "services/analytics/activity_tracking_context.h"

namespace nuvora {

class DailyQuestController final : public Singleton<DailyQuestController>, public IActivityTrackingContext {
public:
    /// Runs out just after the next local midnight, and starts again.
    CountDownTimer DailyQuestShowCountDownTimer;

    /// Starts the cycle. Until then nothing is counted and no day changes.
    void InitData();
    bool IsDailyQuestToUnLock() const;

    int DailyQuestDay() const { return _dailyQuestDay; }
    void SetDailyQuestDay(int day);
    const std::vector<QuestModel>& QuestProgress() const { return _questProgress; }
    const std::vector<CommonReward>& FinalRewards() const { return _finalRewards; }
    bool HasBoxClaimed() const { return _hasBoxClaimed; }
    /// The number of claimed quests.
    int GetProgress() const;
    /// Whether a quest or the chest is waiting.
    bool CanClaimDailyQuest() const;
    bool GetCanShowFinalReward() const;

    /// Nothing unless the quest is finished and unclaimed. Coins leave the counters to the caller, who flies them
    /// there.
    std::optional<CommonReward> DailyQuestClaimOneTaskReward(int taskId);
    void DailyQuestClaimFinalReward(bool isDouble);

    std::string ActivityName() const override { return "daily_task"; }
    std::string ActivityId() const override { return {}; }
    int ActivitySeason() const override { return _dailyQuestDay; }

private:
    void Init() override;
    void ProcessNewData();
    void ChangeDay();
    void NewDayProcess() const;
    void SetNextDay();
    void CreateNewDailyQuestModels();
    void OnDailyQuestGetGoal(int type, int count);
    void SaveProgress() const;

    int _dailyQuestUnlockLevel = 0;
    DailyQuestConfigModel _dailyQuestConfig;
    int _dailyQuestDay = 1;
    std::vector<QuestModel> _questProgress;
    std::vector<CommonReward> _finalRewards;
    bool _hasBoxClaimed = false;
    bool _isCounting = false;
};

}  // namespace nuvora
