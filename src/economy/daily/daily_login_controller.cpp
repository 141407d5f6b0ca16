/*
 * Loads the claimed days and the week's table, tells which cell is today's and carries out claims.
 * Cells are turned into absolute stay days before they are saved or looked up, so the claims of an
 * earlier week don't match the present one and nothing has to be reset. Plain, doubled and late
 * claims all pass through Login and then open the rewards window.
 */
#include "economy/daily/daily_login_controller.h"

#include <algorithm>

#include "ads/game/ad_show_controller.h"
#include "base/math.h"
#include "board/data/game_base_data_controller.h"
#include "board/data/player_data_controller.h"
#include "economy/daily/daily_table.h"
#include "foundation/core/event_util.h"
#include "foundation/core/save_data_helper.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/rewards/show_rewards_view.h"

namespace nuvora {
namespace {

constexpr const char* kSaveKey = "DailyLoginDataKey";

// Fixes the answer in advance, so that the callback fits where an action without arguments is
// expected, and takes care of an empty one.
Action Answer(const std::function<void(bool)>& callback, bool success) {
    return [=] {
        if (callback) callback(success);
    };
}

}  // namespace

void DailyLoginController::Init() {
    _data.dataModel = SaveDataHelper::Load<DailyLoginDataModel>(kSaveKey);
    // Rows are appended without clearing the week first, so a second run would list every cell
    // twice.
    DailyTable::ForEachRow("DailyLoginConfig", [this](const CSVRecord& row) {
        // A cell out of the week stands in the place of its row.
        const int place = static_cast<int>(_data.weekModel.days.size()) + 1;
        const int day = DailyTable::Int(row, "Day", {"Day", 1, kWeek}, place);
        _data.weekModel.days.push_back({day, DailyTable::Rewards(row, "Rewards")});
    });
}

int DailyLoginController::TodayStayDay() const { return GameBaseDataController::Instance().GetStayDay(); }

int DailyLoginController::GetTodayIndex() const {
    const int remainder = TodayStayDay() % kWeek;
    // Stay day 7 leaves no remainder and is cell 7; day 8 is cell 1 again.
    return remainder == 0 ? kWeek : remainder;
}

int DailyLoginController::GetRealStayDay(int weekDayIndex) const {
    // On stay day 10 today is cell 3, so cell 1 stands for 1 + 10 - 3 = day 8. The first sum is
    // made in 64 bits, where two ints can't overflow.
    return SumToInt(int64_t{weekDayIndex} + TodayStayDay(), -int64_t{GetTodayIndex()});
}

bool DailyLoginController::HasDayLogin(int weekDayIndex) const {
    return std::ranges::count(_data.dataModel.loginDays, GetRealStayDay(weekDayIndex)) > 0;
}

const DailyLoginDayModel* DailyLoginController::GetTodayModel() const {
    const auto today = std::ranges::find(WeekModel().days, GetTodayIndex(), &DailyLoginDayModel::day);
    // Points into the week's own list, so it holds only while that list is unchanged.
    if (today != WeekModel().days.end()) return &*today;
    Log::Error("GetTodayModel: TodayIndex: {}\nTodayStayDay: {}\nFirstLaunchTime: {}", GetTodayIndex(), TodayStayDay(),
               GameBaseDataController::Instance().FirstLaunchTime());
    return nullptr;
}

void DailyLoginController::OnClaimClicked(const Action& callback) { ClaimToday(false, callback); }

void DailyLoginController::OnDoubleClaimClicked(const std::function<void(bool)>& callback) {
    AdShowController::TryToShowRewardAd(
        kPage, [this, callback] { ClaimToday(true, Answer(callback, true)); }, Answer(callback, false));
}

void DailyLoginController::ClaimToday(bool isDouble, const Action& callback) {
    const DailyLoginDayModel* today = GetTodayModel();
    Login(today, isDouble);
    // Runs after Login, so that the caller already sees the day as claimed, and also without a
    // cell for today, so that the caller still gets its answer.
    if (callback) callback();
    if (!today) return;
    OpenShowRewardsUI(*today, isDouble);
    EventUtil::Trigger(Events::OnTodayLoginSuccess);
}

void DailyLoginController::OnBeforeDayVideoClicked(const DailyLoginDayModel& dayModel,
                                                   const std::function<void(bool)>& callback) {
    // Holds a copy of the day, since the caller's model may have changed or gone by the time the
    // action runs. It doesn't trigger OnTodayLoginSuccess.
    const Action claim = [this, dayModel, succeed = Answer(callback, true)] {
        Login(&dayModel, false);
        succeed();
        OpenShowRewardsUI(dayModel, false);
    };
    AdShowController::TryToShowRewardAd(kPage, claim, Answer(callback, false));
}

void DailyLoginController::Login(const DailyLoginDayModel* dayModel, bool isDouble) {
    if (!dayModel) return;
    _data.dataModel.loginDays.push_back(GetRealStayDay(dayModel->day));
    // Saved before the rewards are granted, so that a stop in between can't leave a paid day open
    // for another claim.
    SaveDataHelper::Save(kSaveKey, _data.dataModel);
    for (const CommonReward& reward : dayModel->rewards) {
        ClaimRewards(reward, dayModel->day, IsToday(dayModel->day) ? "sign_in" : "video_sign_in");
        // Doubling is a second grant under its own reason: a reward of 50 is granted twice, while
        // the window shows a single 100.
        if (isDouble) ClaimRewards(reward, dayModel->day, "double_sign_in");
    }
}

void DailyLoginController::ClaimRewards(const CommonReward& reward, int dayIndex, const std::string& reason) {
    PlayerDataController::Instance().AddReward(reward, {reason, dayIndex, static_cast<float>(GetTodayIndex())});
    BehaviorTrackerUtil::Instance().ClaimActivityReward(dayIndex, reason, *this);
}

void DailyLoginController::OpenShowRewardsUI(const DailyLoginDayModel& dayModel, bool isDouble) {
    std::vector<CommonReward> shown = dayModel.rewards;
    // A table's count may stand at the end of int, where doubling would overflow.
    if (isDouble) {
        for (CommonReward& reward : shown) reward.count = SumToInt(reward.count, reward.count);
    }
    ShowRewardsView::Show(shown);
}

}  // namespace nuvora
