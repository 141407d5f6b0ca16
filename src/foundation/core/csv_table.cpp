/*
 * Splits rows into text fields and pairs them with the headers by position. A table is filled
 * either with finished records or with raw rows that are parsed one by one on request. The second
 * way keeps three lists in step: the text, the record and the parsed flag of a row share one
 * index.
 */
#include "foundation/core/csv_table.h"

#include <fmt/core.h>

#include "base/strings.h"

namespace nuvora {
namespace {

constexpr char kQuote = '"';

/// A comma separates when an even number of quotes follows it in the row.
std::vector<std::string> SplitOutsideQuotes(std::string_view row) {
    std::vector<std::string> fields(1);
    // Take a,"b,c",d with two quotes. At the first comma two are still ahead, so it separates; at
    // the second one is ahead, so it stays in the field; at the third none is. The quotes
    // themselves are kept for `Unescape` to remove.
    auto quotesAhead = std::ranges::count(row, kQuote);
    for (const char c : row) {
        if (c == kQuote) --quotesAhead;
        if (c == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

void CSVRecord::AddField(const std::string& header, std::string field) {
    if (!m_record.contains(header)) m_record[header] = std::move(field);
}

std::optional<std::string> CSVRecord::GetField(const std::string& header) const {
    const std::string* field = m_record.Find(header);
    return field ? std::optional(*field) : std::nullopt;
}

int CSVRecord::GetInt(const std::string& header, int fallback) const {
    return ParseInt(m_record.ValueOr(header)).value_or(fallback);
}

float CSVRecord::GetFloat(const std::string& header, float fallback) const {
    return ParseFloat(m_record.ValueOr(header)).value_or(fallback);
}

std::string CSVRecord::ToString() const {
    std::string text;
    for (const auto& [header, field] : m_record) text += fmt::format(" [{}  {} ]", header, field);
    return text;
}

std::span<const CSVRecord> CSVTable::DataRecords() const {
    // The offset is 0 for an empty table because a subspan may not start past the end.
    return std::span(m_records).subspan(m_records.empty() ? 0 : 1);
}

const CSVRecord* CSVTable::GetRecordFromRow(int i) {
    if (i < 0 || i >= std::ssize(m_rows)) return nullptr;
    // The result is stored, so a later request returns the same record. The pointer leads into
    // `m_records` and may dangle once `AddRecord` or `SetOriginRows` is called.
    if (!_isRowParsed[i]) m_records[i] = ParseRow(m_rows[i]);
    _isRowParsed[i] = true;
    return &m_records[i];
}

void CSVTable::SetOriginRows(std::vector<std::string> rows) {
    m_rows = std::move(rows);
    // All records are made empty up front, so parsing one row doesn't move the others.
    m_records.assign(m_rows.size(), {});
    _isRowParsed.assign(m_rows.size(), false);
}

std::vector<std::string> CSVTable::SplitFields(std::string_view row, size_t count) {
    std::vector<std::string> fields = Split(row, ',');
    // With three columns, 1,"a,b",2 first gives four pieces, fails this test and is split again by
    // quotes into three.
    if (fields.size() == count) return fields;
    fields = SplitOutsideQuotes(row);
    for (std::string& field : fields) field = Unescape(field);
    return fields;
}

std::string CSVTable::Unescape(std::string_view text) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && text.starts_with(kQuote) && text.ends_with(kQuote);
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

CSVRecord CSVTable::CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string>& fields) {
    CSVRecord record;
    for (size_t i = 0; i < std::min(headers.size(), fields.size()); ++i) record.AddField(headers[i], fields[i]);
    return record;
}

}  // namespace nuvora
