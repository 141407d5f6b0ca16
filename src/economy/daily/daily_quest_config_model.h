/// The cycle of quest days, from the tables "DailyTaskTasks" and "DailyTaskConfig".
#pragma once

#include <string>
#include <vector>

#include "board/data/common_reward.h"

namespace nuvora {

struct DailyQuestTaskInfoModel {
    /// A `DailyQuestType`.
    int id = 0;
    /// In the singular.
    std::string title;
    /// The needed count.
    int param = 0;
    CommonReward reward;
};

struct DailyQuestTaskConfigModel {
    /// The day, from 1.
    int id = 0;
    std::vector<DailyQuestTaskInfoModel> tasks;
    std::vector<CommonReward> finalRewards;
};

class DailyQuestConfigModel final {
public:
    std::vector<DailyQuestTaskConfigModel> DataModels;

    /// Reads both tables. A day that breaks their rules is logged and left out.
    DailyQuestConfigModel();

    /// Without tasks or chest when there is no such day.
    DailyQuestTaskConfigModel Day(int id) const;
};

}  // namespace nuvora
