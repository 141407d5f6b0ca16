/// Owns the player's saved state: coins, lives, boosters and the position in the level list. Every reward is granted
/// through here. A change is saved at the end of its frame unless its comment says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "board/data/common_reward.h"
#include "board/data/player_model.h"
#include "board/state/game_status.h"
#include "foundation/core/singleton.h"

namespace nuvora {

class Timer;

class PlayerDataController final : public Singleton<PlayerDataController> {
public:
    static constexpr const char* PlayerDataKey = "PlayerData";
    static constexpr int MaxEnergy = 5;
    /// Seconds that one life takes to come back.
    static constexpr int RestoreInterval = 900;

    Event<int> OnEnergyChanged;
    /// These two carry the seconds left, every frame.
    Event<float> OnRestoreTimeUpdate;
    Event<float> OnInfiniteTimeUpdate;
    Event<> OnInfiniteTimeEnd;

    /// The booster bundle was bought during this level. Not saved.
    bool IsBoosterPackBought = false;

    /// Loads the record and starts the lives' timers; once, at launch.
    void InitData();
    void SavePlayerData() const;
    /// Stores at once.
    void SavePlayerDataInternal() const;

    // Coins and rewards.
    int Coin() const { return _player.coin; }
    void SetCoin(int coin) { Store(_player.coin, coin); }
    /// Without the event the counters keep their number, for a caller that lets coins fly to them first.
    void AddCoin(int num, const RewardSource& source, bool isTriggerEvent = true);
    /// The caller has checked the balance.
    void SubCoin(int num, const std::string& reason);
    /// `isTriggerEvent` is for coins; boosters always raise their event.
    void AddReward(const CommonReward& reward, const RewardSource& source, bool isTriggerEvent = true);
    void AddRewards(const std::vector<CommonReward>& rewards, const RewardSource& source);
    /// Takes (kind, count) pairs.
    void AddRewards(const std::vector<std::pair<int, int>>& rewards, const RewardSource& source,
                    bool isTriggerEvent = true);

    // Boosters.
    int HoleNum() const { return _player.toolModel.holeNum; }
    int HammerNum() const { return _player.toolModel.hammerNum; }
    int BoxNum() const { return _player.toolModel.boxNum; }
    /// 0 for what is no booster.
    int GetToolNum(EnumRewardItem item) const;
    /// Sets the count.
    void ChangeToolNum(EnumRewardItem item, int count, bool isTriggerEvent);
    /// Adds to the count or takes from it; taking counts as using the booster, and fails when there are too few.
    void ChangeToolNum(EnumRewardItem item, bool isAdd, int count, bool isTriggerEvent);

    // Lives.
    /// While this holds, as it does in the shipped game, nothing costs a life.
    bool IsInfinite() const { return _isInfinite; }
    void SetInfinite(bool infinite) { _isInfinite = infinite; }
    int CurEnergy() const { return _player.energyModel.curEnergy; }
    void SetCurEnergy(int lives);
    bool IsFull() const { return CurEnergy() >= MaxEnergy; }
    /// False when there are too few to take.
    bool ChangeLife(bool isAdd, int count);
    void ChangeLifeCount(int count);
    /// Seconds left of the granted period.
    float InfiniteEnergyTime() const;
    void AddInfiniteSeconds(int seconds);
    void Debug_ChangeInfiniteLife(int seconds);

    // The level position. Index and name reach storage with the next save.
    int CurLevelIndex() const { return _player.curLevelIndex; }
    void SetCurLevelIndex(int index);
    /// The level number, from 1.
    int CurrentLevel() const { return _player.curLevelIndex + 1; }
    const std::string& CurLevelName() const { return _player.curLevelName; }
    void SetCurLevelName(std::string name) { _player.curLevelName = std::move(name); }
    int CurLevelChallengeTimes() const { return _player.curLevelChallengeTimes; }
    void SetCurLevelChallengeTimes(int times) { Store(_player.curLevelChallengeTimes, times); }
    /// Many attempts at a level make the shop offer a cheaper bundle; the win that ends them takes that back.
    void AddCurLevelChallengeTime();
    void ResetCurLevelChallengeTime();
    /// The number of the level that was started last.
    int CurLevelIndexLog() const { return _player.logLevelIndex; }
    void StartLevelLog() { _player.logLevelIndex = CurrentLevel(); }
    int LocalTimeZone() const { return _player.localTimeZone; }

    // Rating. These reach storage with the next save.
    bool HasRated() const { return _player.hasRated; }
    void Rate(int /*star*/) { _player.hasRated = true; }
    int LastShowLevel() const { return _player.lastShowLevel; }
    void ShowRateUsView(int level) { _player.lastShowLevel = level; }

    // The pause between interstitials, in seconds of the device's local clock.
    int64_t PlayInterstitialLimit() const { return _player.playInterstitialLimit; }
    void SetPlayInterstitialLimit(int64_t limit) { Store(_player.playInterstitialLimit, limit); }
    void PlayAd(bool isVideo);
    void OnLaunch();

    // Revives in this level. Not saved.
    int ReviveTimes() const { return _reviveTimes; }
    void AddReviveTimes() { ++_reviveTimes; }
    void ResetReviveTimes() { _reviveTimes = 0; }
    int GetRevivePrice(FailType failType) const;

private:
    template <class T>
    void Store(T& field, T value) {
        field = value;
        SavePlayerData();
    }

    void GrantTool(const CommonReward& reward, const RewardSource& source);
    void HoldInterstitials(int seconds);
    bool TakeLives(int count);
    void CheckRestoreEnergy();
    void SetRestoreLifeTimer(int remainTime);
    void OnLifeRestored();
    int64_t InfiniteSecondsLeft() const;
    void StoreInfinitePeriod(int seconds);
    void SetInfiniteTimer(int seconds);

    PlayerModel _player;
    bool _isInfinite = true;
    int _reviveTimes = 0;
    int _normalRevivePrice = 0;
    int _specialRevivePrice = 0;
    std::shared_ptr<Timer> _energyRestoreTimer;
    std::shared_ptr<Timer> _energyInfiniteTimer;
};

}  // namespace nuvora
