/*
 * Keeps the day's quests, their counts and the chest flag in memory and in the save, and pays the
 * rewards. Init restores the saved state; InitData then deals quests or changes the day as needed,
 * starts the countdown and subscribes to the goal events. Those events raise the counts, the claim
 * methods grant through PlayerDataController, and the end of the countdown runs ProcessNewData
 * again. ChangeDay has to pay leftovers before it deals, because dealing overwrites both the
 * progress and the chest.
 */
#include "economy/daily/daily_quest_controller.h"

#include <algorithm>
#include <utility>

#include "base/math.h"
#include "board/data/player_data_controller.h"
#include "economy/daily/daily_quest_claim_view.h"
#include "economy/daily/daily_quest_view.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/service_time_controller.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr const char* kDayKey = "DailyQuestDays";
constexpr const char* kProgressKey = "DailyQuestProgress";
constexpr const char* kBoxClaimedKey = "DailyQuestBoxClaimed";
/// When today's quests were dealt.
constexpr const char* kDealtAtKey = "LastQuitTime";

constexpr const char* kReason = "daily_task";
constexpr int kLockedLevel = 9999;
/// Longer than any quest table runs, so that a saved day beyond it can only be damage.
constexpr int kMostDays = 100000;

int64_t ServerNow() { return ServiceTimeController::Instance().GetCurUtcSecond(); }

const std::optional<ActivityOpenConfig>& Gate() { return RemoteConfigCache::Live().misc_config.dailyquest_config; }

// The default of -1 means that no deal was ever saved, which counts as not today. The saved stamp
// and the present time both come from ServerNow, so they can be compared.
bool WereDealtToday() {
    const auto dealtAt = SaveDataHelper::Load<int64_t>(kDealtAtKey, -1, {.min = -1, .max = kLatestTime});
    return dealtAt >= 0 && TimeUtils::IsSameNaturalDayInLocalTime(ServerNow(), dealtAt);
}

QuestModel MakeQuest(int id, const DailyQuestTaskInfoModel& task) {
    const auto type = static_cast<DailyQuestType>(task.id);
    const char* plural = type == DailyQuestType::AddBox ? "es" : "s";
    // The quest's id is its place in today's list, while the type says which events count towards
    // it. Claims go by id, so two quests of one type stay apart.
    return {.id = id,
            .type = type,
            .showTip = task.title + (task.param < 2 ? "" : plural),
            .needCount = task.param,
            .reward = task.reward};
}

}  // namespace

void DailyQuestController::Init() {
    _dailyQuestUnlockLevel = Gate() ? Gate()->level_limit : kLockedLevel;
    _dailyQuestDay = SaveDataHelper::Load(kDayKey, 1, {.min = 1, .max = kMostDays});
    _questProgress = SaveDataHelper::Load<std::vector<QuestModel>>(kProgressKey);
    _hasBoxClaimed = SaveDataHelper::Load(kBoxClaimedKey, false);
    // The chest's contents are not saved but looked up from the day, so the day must be loaded
    // first.
    _finalRewards = _dailyQuestConfig.Day(_dailyQuestDay).finalRewards;
    DailyQuestShowCountDownTimer.OnCountdownEnd.Add(this, &DailyQuestController::ProcessNewData);
}

void DailyQuestController::InitData() {
    ProcessNewData();
    // The exchange returns the old flag, so a repeated InitData doesn't subscribe again, which
    // would count each goal twice.
    if (!std::exchange(_isCounting, true))
        EventUtil::Subscribe(Events::OnDailyQuestGetGoal, this, &DailyQuestController::OnDailyQuestGetGoal);
    SaveProgress();
}

bool DailyQuestController::IsDailyQuestToUnLock() const {
    return Gate() && !Gate()->isLock && PlayerDataController::Instance().CurLevelIndex() >= _dailyQuestUnlockLevel;
}

void DailyQuestController::SetDailyQuestDay(int day) {
    _dailyQuestDay = day;
    SaveDataHelper::Save(kDayKey, day);
}

int DailyQuestController::GetProgress() const {
    return static_cast<int>(std::ranges::count_if(_questProgress, &QuestModel::hasClaimed));
}

bool DailyQuestController::CanClaimDailyQuest() const {
    return std::ranges::any_of(_questProgress, &QuestModel::CanClaim) || GetCanShowFinalReward();
}

bool DailyQuestController::GetCanShowFinalReward() const {
    // all_of is true for an empty list, so without this check a day without quests would offer its
    // chest at once.
    if (_questProgress.empty() || _finalRewards.empty()) return false;
    return !_hasBoxClaimed && std::ranges::all_of(_questProgress, &QuestModel::hasClaimed);
}

std::optional<CommonReward> DailyQuestController::DailyQuestClaimOneTaskReward(int taskId) {
    const auto quest = std::ranges::find(_questProgress, taskId, &QuestModel::id);
    // Claimed and unfinished quests are turned away before anything is granted, so a second tap on
    // a row pays nothing.
    if (quest == _questProgress.end() || !quest->CanClaim()) return std::nullopt;
    if (quest->reward.rewardItem == EnumRewardItem::Coins) {
        PlayerDataController::Instance().AddCoin(quest->reward.count, {kReason}, false);
    } else {
        PlayerDataController::Instance().AddReward(quest->reward, {kReason});
    }
    // Must precede the tracking call, whose GetProgress is meant to include this quest.
    quest->hasClaimed = true;
    SaveProgress();
    BehaviorTrackerUtil::Instance().ClaimActivityReward(GetProgress(), "success", *this);
    return quest->reward;
}

void DailyQuestController::DailyQuestClaimFinalReward(bool isDouble) {
    // Whether all quests are claimed is not checked here; DailyQuestView asks
    // GetCanShowFinalReward before it opens the chest popup.
    if (_finalRewards.empty() || _hasBoxClaimed) return;
    PlayerDataController::Instance().AddRewards(_finalRewards, {kReason});
    // Doubling is a second, equal grant under its own reason, which keeps the bonus apart from the
    // normal payout.
    if (isDouble) PlayerDataController::Instance().AddRewards(_finalRewards, {"double_daily_task"});
    _hasBoxClaimed = true;
    SaveProgress();
    BehaviorTrackerUtil::Instance().ClaimActivityReward(GetProgress(), isDouble ? "ads" : "success", *this);
}

void DailyQuestController::ProcessNewData() {
    // Empty progress means there is no day to finish, so the current day is dealt without moving
    // the cycle on.
    if (_questProgress.empty()) {
        CreateNewDailyQuestModels();
    } else if (!WereDealtToday()) {
        ChangeDay();
    }
    const auto untilMidnight = static_cast<int>(ServiceTimeController::Instance().GetTodayRemainSeconds());
    // The extra second puts the end past midnight. Ending right on it, WereDealtToday could still
    // find the old day and leave the quests unchanged.
    DailyQuestShowCountDownTimer.CountDown(untilMidnight + 1);
}

// However many days have passed, the cycle moves on by one.
void DailyQuestController::ChangeDay() {
    // Both popups show the old day's quests or chest, which are replaced below, so they close
    // first.
    UIManager::Instance().CloseUIWithoutLayer(DailyQuestView::kPath);
    UIManager::Instance().CloseUIWithoutLayer(DailyQuestClaimView::kPath);
    if (CanClaimDailyQuest()) NewDayProcess();
    SetNextDay();
    CreateNewDailyQuestModels();
}

void DailyQuestController::NewDayProcess() const {
    std::vector<CommonReward> leftovers;
    for (const QuestModel& quest : _questProgress) {
        if (quest.CanClaim()) leftovers.push_back(quest.reward);
    }
    // Finished is enough here, while GetCanShowFinalReward wants the quests claimed, because the
    // unclaimed ones are paid in the same go. With two of three quests claimed and the third just
    // finished, the player gets the third reward and the chest.
    if (!_hasBoxClaimed && std::ranges::all_of(_questProgress, &QuestModel::IsFinished))
        leftovers.insert(leftovers.end(), _finalRewards.begin(), _finalRewards.end());
    if (!leftovers.empty()) PlayerDataController::Instance().AddRewards(leftovers, {kReason});
}

void DailyQuestController::SetNextDay() {
    const auto days = static_cast<int>(_dailyQuestConfig.DataModels.size());
    // Relies on day ids running from 1 without gaps. In a table of 7 days, day 3 gives 3 % 7 + 1 =
    // 4 and day 7 gives 0 + 1 = 1.
    SetDailyQuestDay(SumToInt(days > 0 ? _dailyQuestDay % days : _dailyQuestDay, 1));
}

void DailyQuestController::CreateNewDailyQuestModels() {
    const DailyQuestTaskConfigModel day = _dailyQuestConfig.Day(_dailyQuestDay);
    _questProgress.clear();
    for (const DailyQuestTaskInfoModel& task : day.tasks)
        _questProgress.push_back(MakeQuest(static_cast<int>(_questProgress.size()) + 1, task));
    // Being dealt the quests counts as the day's login. The direct call works before InitData has
    // subscribed to the event, but it needs the list filled above.
    OnDailyQuestGetGoal(static_cast<int>(DailyQuestType::DailyLogin), 1);
    _finalRewards = day.finalRewards;
    _hasBoxClaimed = false;
    BehaviorTrackerUtil::Instance().JoinActivity(true, "home", *this);
    SaveDataHelper::Save(kDealtAtKey, ServerNow());
    SaveProgress();
}

void DailyQuestController::OnDailyQuestGetGoal(int type, int count) {
    bool advanced = false;
    for (QuestModel& quest : _questProgress) {
        if (quest.type != static_cast<DailyQuestType>(type) || quest.IsFinished()) continue;
        // Caps the count at the need: 2 of 5 with 4 more becomes 5, not 6. Finished quests are
        // skipped above, so an event that moves no quest writes no save.
        quest.hasCount = std::min(SumToInt(quest.hasCount, count), quest.needCount);
        advanced = true;
    }
    if (advanced) SaveProgress();
}

void DailyQuestController::SaveProgress() const {
    SaveDataHelper::Save(kProgressKey, _questProgress, false);
    SaveDataHelper::Save(kBoxClaimedKey, _hasBoxClaimed);
}

}  // namespace nuvora
