/// Reads the tables of the daily rewards, which write a reward as "item;count" and put "|" between list entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflect.h"
#include "board/data/common_reward.h"

namespace nuvora {

class CSVRecord;
class CSVTable;

class DailyTable final {
public:
    /// A row that `read` throws on is logged and left out.
    static void ForEachRow(std::string_view tableName, const std::function<void(const CSVRecord&)>& read);
    /// The same over a table already loaded, which reports name as `tableName`.
    static void ForEachRow(std::string_view tableName, const CSVTable& table,
                           const std::function<void(const CSVRecord&)>& read);

    /// All of these throw on a missing column or a text that is not what they read.
    static std::string Field(const CSVRecord& row, const std::string& column);
    static std::vector<std::string> List(const CSVRecord& row, const std::string& column);
    static std::vector<CommonReward> Rewards(const CSVRecord& row, const std::string& column);
    static int ToInt(std::string_view text);
    /// The column's whole number if it lies in the range. Beyond it, it is logged with the table and column, and
    /// `fallback` (or the nearest end, for a range that clamps) takes its place.
    static int Int(const CSVRecord& row, const std::string& column, const FieldRange& range, int fallback);
    /// The same for a whole number of a list, which the range names.
    static int Int(std::string_view text, const FieldRange& range, int fallback);
    /// The same for any number.
    static float Float(std::string_view text, const FieldRange& range, float fallback);
    /// "item;count"; a count below nothing is held at none.
    static CommonReward ToReward(std::string_view text);
    /// The third field of a reward on the wheel: none below nothing, and not so much that the slots' sum overflows.
    static float ToWeight(std::string_view text);
    static constexpr double kMostWeight = 1e30;
};

}  // namespace nuvora
