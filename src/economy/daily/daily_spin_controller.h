/// The rules of the wheel: so many spins each UTC day, the first perhaps free and the others for a video.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/daily/daily_spin_data.h"
#include "foundation/core/singleton.h"
#include "services/analytics/activity_tracking_context.h"

namespace nuvora {

class DelayTimer;

class DailySpinController final : public Singleton<DailySpinController>, public IActivityTrackingContext {
public:
    static constexpr const char* kPage = "spin";

    const std::vector<CommonReward>& Rewards() const { return _data->rewardsModel.rewards; }
    int CurSpinCount() const { return _data->CurSpinCount(); }
    int MaxSpinCount() const { return _data->MaxSpinCount; }
    bool IsMaxSpinCount() const { return CurSpinCount() >= MaxSpinCount(); }
    bool FreeToSpin() const { return _data->FreeToSpin(); }

    /// Answers whether the spin may run and how it was paid for; at the day's limit, it does not answer.
    void OnSpinClicked(const std::function<void(bool, const std::string&)>& callback);
    /// Draws a slot by weight.
    int GetRandomReward() const;
    /// Books the spin, grants the slot and shows it.
    void WinSpinRewards(int randResult, const std::string& reason);

    /// Begins a new day if the date has changed since the last one began, and waits for midnight.
    void UpdateSpinCount();
    void ResetSpinCount();
    void SetDailyTimer();

    std::string ActivityName() const override { return kPage; }
    std::string ActivityId() const override { return {}; }
    int ActivitySeason() const override { return 0; }

private:
    void Init() override;
    void BeginDay();
    void OnMidnight();

    std::optional<DailySpinData> _data;
    std::shared_ptr<DelayTimer> _dailyTimer;
};

}  // namespace nuvora
