/*
 * Turns the text of table cells into rewards, weights and bounded numbers. ForEachRow hands rows
 * to a reader, which calls back into the parsing methods; these throw std::runtime_error on bad
 * text, and ForEachRow catches that and goes on with the next row. A number that is merely out of
 * range does not cost the row: it is logged and replaced. The table's name reaches those logs
 * through a thread-local view that ForEachRow sets.
 */
#include "economy/daily/daily_table.h"

#include <climits>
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
    // "3;50" has only fields 0 and 1, so asking it for the weight at index 2 throws.
    if (index >= fields.size()) throw std::runtime_error(fmt::format("the reward \"{}\" is incomplete", reward));
    return fields[index];
}

/// The table that `ForEachRow` reads, for the reports of `Int`.
thread_local std::string_view tableBeingRead;

/// Nothing for a number in the range; otherwise what takes its place, once logged. Throws for what is no number.
std::optional<double> Replacement(std::string_view text, const FieldRange& range, double fallback) {
    const double number = Require(ParseDouble(text), "number", text);
    if (number >= range.min && number <= range.max) return std::nullopt;
    // NaN fails both comparisons above and lies at neither end, so even a clamping range gives it
    // the fallback.
    const bool clamps = range.repair == OutOfRange::Clamp && !std::isnan(number);
    const double kept = clamps ? (number < range.min ? range.min : range.max) : fallback;
    Log::Warning("[Range] {}: {} is {}, outside {} to {}; {} {}", tableBeingRead, range.field, text, range.min,
                 range.max, clamps ? "held it at" : "took", kept);
    return kept;
}

}  // namespace

void DailyTable::ForEachRow(std::string_view tableName, const std::function<void(const CSVRecord&)>& read) {
    ForEachRow(tableName, CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv(tableName)), read);
}

void DailyTable::ForEachRow(std::string_view tableName, const CSVTable& table,
                            const std::function<void(const CSVRecord&)>& read) {
    // The earlier name is put back after the loop, so a read nested in another leaves the outer
    // one's reports right. Only a view is stored, so the name's text must last through the loop.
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
    // An empty cell means a list of nothing, not a list with one empty entry.
    return field.empty() ? std::vector<std::string>() : Split(field, '|');
}

std::vector<CommonReward> DailyTable::Rewards(const CSVRecord& row, const std::string& column) {
    std::vector<CommonReward> rewards;
    for (const std::string& entry : List(row, column)) rewards.push_back(ToReward(entry));
    return rewards;
}

int DailyTable::ToInt(std::string_view text) { return Require(ParseInt(text), "whole number", text); }

int DailyTable::Int(const CSVRecord& row, const std::string& column, const FieldRange& range, int fallback) {
    return Int(Field(row, column), range, fallback);
}

int DailyTable::Int(std::string_view text, const FieldRange& range, int fallback) {
    // The range is checked on a double first, so 5000000000 in a clamping range that ends at
    // INT_MAX is held at that end instead of being refused as no int.
    const std::optional<double> kept = Replacement(text, range, fallback);
    return kept ? TruncateToInt(*kept) : ToInt(text);
}

float DailyTable::Float(std::string_view text, const FieldRange& range, float fallback) {
    const std::optional<double> kept = Replacement(text, range, fallback);
    return kept ? static_cast<float>(*kept) : Require(ParseFloat(text), "number", text);
}

CommonReward DailyTable::ToReward(std::string_view text) {
    // Later fields are ignored, so a wheel entry such as "3;50;12" can be read here as item 3,
    // count 50, and its 12 by ToWeight.
    return {static_cast<EnumRewardItem>(ToInt(FieldOfReward(text, 0))),
            Int(FieldOfReward(text, 1), {"count", 0, INT_MAX, OutOfRange::Clamp}, 0)};
}

float DailyTable::ToWeight(std::string_view text) {
    // Six slots at the limit add up to 6e30, far below the largest float of about 3.4e38.
    return Float(FieldOfReward(text, 2), {"weight", 0, kMostWeight, OutOfRange::Clamp}, 0);
}

}  // namespace nuvora
