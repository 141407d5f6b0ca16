/// The login calendar: a week of seven cells that repeats. A "stay day" counts UTC days from the first launch, and a
/// `weekDayIndex` is a cell of the present week, from 1 to 7.
#pragma once

#include <functional>
#include <string>

#include "economy/daily/daily_login_data.h"
#include "foundation/core/singleton.h"
#include "services/analytics/activity_tracking_context.h"

namespace nuvora {

class DailyLoginController final : public Singleton<DailyLoginController>, public IActivityTrackingContext {
public:
    static constexpr const char* kPage = "sign_in";
    static constexpr int kWeek = 7;

    const DailyLoginWeekModel& WeekModel() const { return _data.weekModel; }
    int TodayStayDay() const;
    int GetTodayIndex() const;
    int GetRealStayDay(int weekDayIndex) const;
    bool HasDayLogin(int weekDayIndex) const;
    bool HasTodayLogin() const { return HasDayLogin(GetTodayIndex()); }
    bool IsToday(int weekDayIndex) const { return weekDayIndex == GetTodayIndex(); }
    bool IsDayBeforeToday(int weekDayIndex) const { return weekDayIndex < GetTodayIndex(); }
    /// Null, and logged, when the table lacks today's cell.
    const DailyLoginDayModel* GetTodayModel() const;

    /// These three claim a cell and show what it gave. Their callbacks may be empty.
    void OnClaimClicked(const Action& callback);
    void OnDoubleClaimClicked(const std::function<void(bool)>& callback);
    void OnBeforeDayVideoClicked(const DailyLoginDayModel& dayModel, const std::function<void(bool)>& callback);

    /// Marks the cell as claimed and grants it.
    void Login(const DailyLoginDayModel* dayModel, bool isDouble);
    void ClaimRewards(const CommonReward& reward, int dayIndex, const std::string& reason);
    static void OpenShowRewardsUI(const DailyLoginDayModel& dayModel, bool isDouble);

    std::string ActivityName() const override { return kPage; }
    std::string ActivityId() const override { return {}; }
    int ActivitySeason() const override { return 0; }

private:
    void Init() override;
    void ClaimToday(bool isDouble, const Action& callback);

    DailyLoginData _data;
};

}  // namespace nuvora
