/// Reads the tables of the daily rewards, which write a reward as "item;count" and put "|" between list entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/data/common_reward.h"

namespace nuvora {

class CSVRecord;

class DailyTable final {
public:
    /// A row that `read` throws on is logged and left out.
    static void ForEachRow(std::string_view tableName, const std::function<void(const CSVRecord&)>& read);

    /// All of these throw on a missing column or a text that is not what they read.
    static std::string Field(const CSVRecord& row, const std::string& column);
    static std::vector<std::string> List(const CSVRecord& row, const std::string& column);
    static std::vector<CommonReward> Rewards(const CSVRecord& row, const std::string& column);
    static int ToInt(std::string_view text);
    static CommonReward ToReward(std::string_view text);
    /// The third field of a reward on the wheel.
    static float ToWeight(std::string_view text);
};

}  // namespace nuvora
