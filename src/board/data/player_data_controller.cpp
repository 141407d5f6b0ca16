/*
 * Changes the saved player record and keeps two countdowns in step with it. `Store` assigns a
 * field and saves the whole record, so values that belong together are set before it runs.
 * `AddReward` sorts rewards by kind and passes them to the matching balance, with events and
 * analytics after the change. Lives come back in a chain: taking from a full stock starts an
 * interval, whose end adds a life and starts the next until the stock is full. `InitData` has to
 * run first, since it rebuilds both countdowns from the saved times.
 */
#include "board/data/player_data_controller.h"

#include <algorithm>

#include "board/data/tool_report_name.h"
#include "board/data/user_base_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "economy/shop/shop_controller.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/event_util.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "foundation/core/timer.h"
#include "liveops/framework/service_time_controller.h"
#include "platform/wall_clock.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr int kUseBoosterQuest = 4;

// Ties a booster to its counter in the saved record through a member pointer, so reading and
// writing share one table. An item without a row in `kTools` reads 0, and a grant of it is
// dropped.
struct Tool {
    EnumRewardItem item;
    int ToolModel::*count;
};

constexpr Tool kTools[] = {
    {EnumRewardItem::Hole, &ToolModel::holeNum},
    {EnumRewardItem::Hammer, &ToolModel::hammerNum},
    {EnumRewardItem::Magnet, &ToolModel::boxNum},
};

const Tool* FindTool(EnumRewardItem item) {
    const auto found = std::ranges::find(kTools, item, &Tool::item);
    return found == std::end(kTools) ? nullptr : found;
}

int64_t ServerNow() { return ServiceTimeController::Instance().GetCurUtcSecond(); }
const MiscConfig& Misc() { return RemoteConfigCache::Live().misc_config; }
ShopData& Shop() { return ShopController::Instance().Data(); }
BehaviorTrackerUtil& Tracker() { return BehaviorTrackerUtil::Instance(); }

void ReportProps(const char* type, int amount, const RewardSource& source) {
    Tracker().GetProps(type, source.reason, amount, source.activityId, source.activityName, source.activitySeason,
                       source.rewardStage, source.currentProgress);
}

/// A real-time timer that reports the seconds it has left.
TimerPtr Countdown(Object* owner, int seconds, const Event<float>& onUpdate, Action onEnd) {
    const float duration = static_cast<float>(seconds);
    // The lambda keeps a reference to the event, so the event has to outlive the timer; the
    // callers pass members of the controller that owns the timer.
    const auto report = [&onUpdate, duration](float elapsed) { onUpdate.Raise(std::max(duration - elapsed, 0.f)); };
    return Timer::DelayAction(owner, duration, std::move(onEnd), {.onUpdate = report, .useRealTime = true});
}

}  // namespace

void PlayerDataController::InitData() {
    PlayerModel fresh;
    fresh.coin = Misc().initial_coins;
    fresh.localTimeZone = static_cast<int>(WallClock::UtcOffset() / TimeUtils::HourInSeconds);
    _player = SaveDataHelper::Load(PlayerDataKey, fresh);
    // Only the timer is restarted here. The saved start and duration stay as they are, so the
    // period keeps running while the game is closed.
    if (const int64_t left = InfiniteSecondsLeft(); left > 0) SetInfiniteTimer(SumToInt(left, 0));
    CheckRestoreEnergy();
    // The prices are read once, so a config that changes later leaves them alone until the next
    // `InitData`.
    _normalRevivePrice = Misc().normal_revive_coins;
    _specialRevivePrice = Misc().special_revive_coins;
}

void PlayerDataController::SavePlayerData() const { SaveDataHelper::Save(PlayerDataKey, _player); }

void PlayerDataController::SavePlayerDataInternal() const {
    SaveDataHelper::Save(PlayerDataKey, _player, true, SaveDataHelper::kDefaultFile, false);
}

void PlayerDataController::AddCoin(int num, const RewardSource& source, bool isTriggerEvent) {
    // The balance changes before the event, so listeners that read `Coin` get the new one.
    // Analytics count the coins even when the event is held back.
    SetCoin(SumToInt(Coin(), num));
    if (isTriggerEvent) EventUtil::Trigger(Events::OnCoinChanged, Coin());
    Tracker().data.coinsIncreaseLife = SumToInt(Tracker().data.coinsIncreaseLife, num);
    Tracker().GetCoins(source.reason, num, source.activityId, source.activityName, source.activitySeason,
                       source.rewardStage, source.currentProgress);
}

void PlayerDataController::SubCoin(int num, const std::string& reason) {
    SetCoin(SumToInt(Coin(), -int64_t{num}));
    EventUtil::Trigger(Events::OnCoinChanged, Coin());
    Tracker().data.coinsDecreaseLife = SumToInt(Tracker().data.coinsDecreaseLife, num);
    Tracker().UseCoins(reason, num);
}

void PlayerDataController::AddReward(const CommonReward& reward, const RewardSource& source, bool isTriggerEvent) {
    // Keeps an empty or negative grant from lowering a balance or being reported.
    if (reward.count <= 0) return;
    switch (reward.rewardItem) {
        case EnumRewardItem::Coins:
            return AddCoin(reward.count, source, isTriggerEvent);
        case EnumRewardItem::InfiniteLife:
            AddInfiniteSeconds(reward.count);
            return ReportProps("endless_life", reward.count, source);
        case EnumRewardItem::TokenLeaderboardFrame:
            UserBaseDataController::Instance().OnGetTokenLeaderboardFrame(reward.count);
            UserBaseDataController::Instance().SetFrameIndex(UserBaseDataController::TokenLeaderboardFrameId);
            return EventUtil::Trigger(Events::OnAvatarChanged);
        default:
            return GrantTool(reward, source);
    }
}

void PlayerDataController::GrantTool(const CommonReward& reward, const RewardSource& source) {
    const Tool* tool = FindTool(reward.rewardItem);
    if (!tool) return;
    ChangeToolNum(tool->item, true, reward.count, true);
    ReportProps(ToolReportName(tool->item), reward.count, source);
}

void PlayerDataController::AddRewards(const std::vector<CommonReward>& rewards, const RewardSource& source) {
    for (const CommonReward& reward : rewards) AddReward(reward, source);
}

void PlayerDataController::AddRewards(const std::vector<std::pair<int, int>>& rewards, const RewardSource& source,
                                      bool isTriggerEvent) {
    for (const auto& [item, count] : rewards)
        AddReward({static_cast<EnumRewardItem>(item), count}, source, isTriggerEvent);
}

int PlayerDataController::GetToolNum(EnumRewardItem item) const {
    const Tool* tool = FindTool(item);
    return tool ? _player.toolModel.*tool->count : 0;
}

void PlayerDataController::ChangeToolNum(EnumRewardItem item, int count, bool isTriggerEvent) {
    if (count < 0) return;
    if (const Tool* tool = FindTool(item)) Store(_player.toolModel.*tool->count, count);
    if (isTriggerEvent) EventUtil::Trigger(Events::OnToolNumChanged, item);
}

void PlayerDataController::ChangeToolNum(EnumRewardItem item, bool isAdd, int count, bool isTriggerEvent) {
    // A change below zero is refused whole: with 2 hammers, taking 3 gives -1 and leaves 2, with
    // no event.
    const int changed = SumToInt(GetToolNum(item), isAdd ? count : -int64_t{count});
    if (count == 0 || changed < 0) return;
    ChangeToolNum(item, changed, isTriggerEvent);
    if (isAdd) return;
    GamePlayController::Instance().ResetPlayerInteractionTimer();
    // One goal step for each call that takes boosters, whatever the count; additions have returned
    // above.
    EventUtil::Trigger(Events::OnDailyQuestGetGoal, kUseBoosterQuest, 1);
}

void PlayerDataController::SetCurEnergy(int lives) {
    Store(_player.energyModel.curEnergy, lives);
    OnEnergyChanged.Raise(lives);
}

bool PlayerDataController::ChangeLife(bool isAdd, int count) {
    if (!isAdd) return _isInfinite || TakeLives(count);
    SetCurEnergy(std::clamp(SumToInt(CurEnergy(), count), 0, MaxEnergy));
    if (IsFull()) Timer::Cancel(_energyRestoreTimer);
    return true;
}

bool PlayerDataController::TakeLives(int count) {
    if (CurEnergy() < count) return false;
    if (count <= 0) return true;
    // Read before the count drops, because only a step down from full begins an interval. Going
    // from 5 to 4 starts 900 seconds; going from 4 to 3 leaves the running interval alone, so a
    // further loss does not delay the next life.
    const bool wasFull = IsFull();
    if (wasFull) _player.energyModel.restoreStartTime = ServerNow();
    SetCurEnergy(CurEnergy() - count);
    if (wasFull) SetRestoreLifeTimer(RestoreInterval);
    return true;
}

void PlayerDataController::ChangeLifeCount(int count) {
    // Goes through `ChangeLife` so that the refill timer follows. From 2 lives, a count of 9 is
    // cut to 5 and adds 3; while lives are infinite, a lower count changes nothing.
    const int change = std::clamp(count, 0, MaxEnergy) - CurEnergy();
    ChangeLife(change >= 0, std::abs(change));
}

// Pays out the lives earned since the saved start and resumes the unfinished interval. With 1 life
// and a start 2000 seconds ago, 2 lives are earned, the start moves on by 1800, and the timer gets
// the remaining 900 - 200 = 700 seconds.
void PlayerDataController::CheckRestoreEnergy() {
    if (IsFull()) return;
    int64_t& start = _player.energyModel.restoreStartTime;
    const int64_t now = ServerNow();
    // A start after now, from a damaged save or a clock set back, begins the interval now; one longer ago than a full
    // refill earns no more than that refill.
    start = std::clamp(start, now - int64_t{MaxEnergy} * RestoreInterval, now);
    if (const int64_t earned = (now - start) / RestoreInterval; earned > 0) {
        // The intervals are spent, or the next launch would pay them out again.
        start += earned * RestoreInterval;
        ChangeLife(true, SumToInt(earned, 0));
    }
    SetRestoreLifeTimer(SumToInt(start - now, RestoreInterval));
}

void PlayerDataController::SetRestoreLifeTimer(int remainTime) {
    // Cancelled first, so that at most one refill timer runs.
    Timer::Cancel(_energyRestoreTimer);
    if (!IsFull()) _energyRestoreTimer = Countdown(this, remainTime, OnRestoreTimeUpdate, [this] { OnLifeRestored(); });
}

void PlayerDataController::OnLifeRestored() {
    // Set before `ChangeLife`, whose save then carries the new start too. When this life fills the
    // stock, the restart below starts no timer.
    _player.energyModel.restoreStartTime = ServerNow();
    ChangeLife(true, 1);
    SetRestoreLifeTimer(RestoreInterval);
}

float PlayerDataController::InfiniteEnergyTime() const {
    return _energyInfiniteTimer ? std::max(_energyInfiniteTimer->GetTimeRemaining(), 0.f) : 0;
}

int64_t PlayerDataController::InfiniteSecondsLeft() const {
    // A period has never more left than it lasted, whatever a damaged save or a clock set back says of its start.
    const EnergyModel& energy = _player.energyModel;
    // Started at 1000 for 600 seconds, a period has 400 left at 1200 and 0 from 1600 on. The
    // saturating sums keep extreme saved times from overflowing.
    const int64_t left = SaturatingSub(SaturatingAdd(energy.infiniteStartTime, energy.infiniteDuration), ServerNow());
    return std::clamp<int64_t>(left, 0, std::max(energy.infiniteDuration, 0));
}

// Refills the lives in any case, then adds the new seconds to what is left and begins the period
// again from now: 400 left plus 600 granted is stored as 1000 from this moment.
void PlayerDataController::AddInfiniteSeconds(int seconds) {
    ChangeLifeCount(MaxEnergy);
    if (seconds <= 0) return;
    const int total = SumToInt(_isInfinite ? InfiniteSecondsLeft() : 0, seconds);
    StoreInfinitePeriod(total);
    SetInfiniteTimer(total);
}

void PlayerDataController::Debug_ChangeInfiniteLife(int seconds) {
    ChangeLifeCount(MaxEnergy);
    StoreInfinitePeriod(seconds);
    SetInfiniteTimer(seconds);
}

void PlayerDataController::StoreInfinitePeriod(int seconds) {
    // Set first, so that the save in `Store` covers both halves of the period.
    _player.energyModel.infiniteStartTime = ServerNow();
    Store(_player.energyModel.infiniteDuration, seconds);
}

void PlayerDataController::SetInfiniteTimer(int seconds) {
    Timer::Cancel(_energyInfiniteTimer);
    _energyInfiniteTimer = Countdown(this, seconds, OnInfiniteTimeUpdate, [this] {
        // Clears the saved period before listeners hear of its end.
        StoreInfinitePeriod(0);
        OnInfiniteTimeEnd.Raise();
    });
}

void PlayerDataController::SetCurLevelIndex(int index) {
    _player.curLevelIndex = index;
    EventUtil::Trigger(Events::OnPlayerLevelChanged);
}

void PlayerDataController::AddCurLevelChallengeTime() {
    SetCurLevelChallengeTimes(SumToInt(CurLevelChallengeTimes(), 1));
    // Tests for equality, so that the bundle level drops once in a run of attempts and not again
    // at each later one.
    if (CurLevelChallengeTimes() == Shop().PopupRechallenageCount()) Shop().ReducePopupBundleLevel();
}

void PlayerDataController::ResetCurLevelChallengeTime() {
    if (CurLevelChallengeTimes() > Shop().PopupRechallenageCount()) Shop().AddPopupBundleLevel();
    SetCurLevelChallengeTimes(0);
}

void PlayerDataController::PlayAd(bool isVideo) {
    HoldInterstitials(isVideo ? Misc().video_interstitial_cd : Misc().show_interstitial_cd);
}

void PlayerDataController::OnLaunch() { HoldInterstitials(Misc().launch_show_ads_time_limited); }

// A new hold replaces the last one, even if that would have ended later.
void PlayerDataController::HoldInterstitials(int seconds) {
    // A hold begun in the last minutes of the calendar ends with it: past its end, the next launch would read the
    // moment as damaged and drop the hold.
    const int64_t until = SaturatingAdd(TimeUtils::GetCurrentLocalSeconds(), seconds);
    SetPlayInterstitialLimit(std::min(until, static_cast<int64_t>(kLatestTime)));
}

int PlayerDataController::GetRevivePrice(FailType failType) const {
    return failType == FailType::NoSpace ? _normalRevivePrice : _specialRevivePrice;
}

}  // namespace nuvora
