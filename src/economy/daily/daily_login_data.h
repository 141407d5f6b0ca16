/// The calendar's week of rewards, and the saved list of claimed days.
#pragma once

#include <vector>

#include "base/reflect.h"
#include "board/data/common_reward.h"

namespace nuvora {

struct DailyLoginDayModel {
    /// The cell, from 1 to 7.
    int day = 0;
    std::vector<CommonReward> rewards;
};

struct DailyLoginWeekModel {
    std::vector<DailyLoginDayModel> days;
};

struct DailyLoginDataModel {
    /// Counted from the first launch, which is day 1.
    std::vector<int> loginDays;

    NV_RECORD(DailyLoginDataModel, loginDays)
    /// A million days from the first launch.
    static constexpr double kMostDays = 1e6;
    NV_RANGES({"loginDays", 1, kMostDays})
};

struct DailyLoginData {
    DailyLoginDataModel dataModel;
    DailyLoginWeekModel weekModel;
};

}  // namespace nuvora
