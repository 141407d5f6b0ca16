#include "economy/daily/daily_table.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/math.h"
#include "base/strings.h"
#include "foundation/core/csv_loader.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

template <class T>
T Require(std::optional<T> value, std::string_view what, std::string_view text) {
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is no {}", text, what));
    return *value;
}

std::string FieldOfReward(std::string_view reward, size_t index) {
    const std::vector<std::string> fields = Split(reward, ';');
    if (index >= fields.size()) throw std::runtime_error(fmt::format("the reward \"{}\" is incomplete", reward));
    return fields[index];
}

/// The table that `ForEachRow` reads, for the reports of `Int`.
thread_local std::string_view tableBeingRead;

}  // namespace

void DailyTable::ForEachRow(std::string_view tableName, const std::function<void(const CSVRecord&)>& read) {
    ForEachRow(tableName, CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv(tableName)), read);
}

void DailyTable::ForEachRow(std::string_view tableName, const CSVTable& table,
                            const std::function<void(const CSVRecord&)>& read) {
    const std::string_view before = std::exchange(tableBeingRead, tableName);
    for (const CSVRecord& row : table.DataRecords()) {
        try {
            read(row);
        } catch (const std::runtime_error& error) {
            Log::Error("{}: {}", tableName, error.what());
        }
    }
    tableBeingRead = before;
}

std::string DailyTable::Field(const CSVRecord& row, const std::string& column) {
    return Require(row.GetField(column), "column", column);
}

std::vector<std::string> DailyTable::List(const CSVRecord& row, const std::string& column) {
    const std::string field = Field(row, column);
    return field.empty() ? std::vector<std::string>() : Split(field, '|');
}

std::vector<CommonReward> DailyTable::Rewards(const CSVRecord& row, const std::string& column) {
    std::vector<CommonReward> rewards;
    for (const std::string& entry : List(row, column)) rewards.push_back(ToReward(entry));
    return rewards;
}

int DailyTable::ToInt(std::string_view text) { return Require(ParseInt(text), "whole number", text); }

int DailyTable::Int(const CSVRecord& row, const std::string& column, const FieldRange& range, int fallback) {
    const std::string text = Field(row, column);
    const double number = Require(ParseDouble(text), "number", text);
    if (number >= range.min && number <= range.max) return ToInt(text);
    const bool clamps = range.repair == OutOfRange::Clamp && !std::isnan(number);
    const int kept = clamps ? TruncateToInt(number < range.min ? range.min : range.max) : fallback;
    Log::Warning("[Range] {}: {} is {}, outside {} to {}; {} {}", tableBeingRead, column, text, range.min, range.max,
                 clamps ? "held it at" : "took", kept);
    return kept;
}

CommonReward DailyTable::ToReward(std::string_view text) {
    return {static_cast<EnumRewardItem>(ToInt(FieldOfReward(text, 0))), ToInt(FieldOfReward(text, 1))};
}

float DailyTable::ToWeight(std::string_view text) {
    return Require(ParseFloat(FieldOfReward(text, 2)), "reward with a weight", text);
}

}  // namespace nuvora
