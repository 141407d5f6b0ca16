/*
 * Builds the quest cycle at construction by joining two tables. The tips must be read first,
 * because ReadTasks looks up each task's title there and throws when it is missing. Day then hands
 * out copies, so callers can't alter the tables through them.
 */
#include "economy/daily/daily_quest_config_model.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

#include "economy/daily/daily_table.h"

namespace nuvora {
namespace {

using Tips = std::map<int, std::string>;

int IdOf(const CSVRecord& row) { return DailyTable::ToInt(DailyTable::Field(row, "Id")); }

std::vector<DailyQuestTaskInfoModel> ReadTasks(const CSVRecord& row, const Tips& tips) {
    const std::vector<std::string> types = DailyTable::List(row, "TaskIds");
    const std::vector<std::string> counts = DailyTable::List(row, "TaskParams");
    const std::vector<CommonReward> rewards = DailyTable::Rewards(row, "TaskRewards");
    // The three lists are parallel: entry k of each describes the same task. Unequal lengths would
    // pair the wrong values or read past an end.
    if (counts.size() != types.size() || rewards.size() != types.size())
        throw std::runtime_error("each task needs one count and one reward");

    std::vector<DailyQuestTaskInfoModel> tasks;
    for (size_t k = 0; k < types.size(); ++k) {
        const auto tip = tips.find(DailyTable::ToInt(types[k]));
        if (tip == tips.end()) throw std::runtime_error("there is no tip for the task " + types[k]);
        const int needed = DailyTable::Int(counts[k], {"TaskParams", 0, INT_MAX, OutOfRange::Clamp}, 0);
        tasks.push_back({tip->first, tip->second, needed, rewards[k]});
    }
    return tasks;
}

}  // namespace

DailyQuestConfigModel::DailyQuestConfigModel() {
    Tips tips;
    DailyTable::ForEachRow("DailyTaskTasks",
                           [&](const CSVRecord& row) { tips[IdOf(row)] = DailyTable::Field(row, "Tip"); });
    DailyTable::ForEachRow("DailyTaskConfig", [&](const CSVRecord& row) {
        std::vector<CommonReward> chest = DailyTable::Rewards(row, "FinalRewards");
        DataModels.push_back({IdOf(row), ReadTasks(row, tips), std::move(chest)});
    });
}

DailyQuestTaskConfigModel DailyQuestConfigModel::Day(int id) const {
    // With a repeated id the first row wins. An unknown id gives id 0 and empty lists, which the
    // controller treats as nothing to claim.
    const auto day = std::ranges::find(DataModels, id, &DailyQuestTaskConfigModel::id);
    return day == DataModels.end() ? DailyQuestTaskConfigModel() : *day;
}

}  // namespace nuvora
