/// A design table: named columns, and rows of text fields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace nuvora {

class CSVRecord final {
public:
    /// A header that is already there keeps its field.
    void AddField(const std::string& header, std::string field);
    /// Nothing when the row has no such column.
    std::optional<std::string> GetField(const std::string& header) const;
    /// The fallback stands in for a field that is absent or no number.
    int GetInt(const std::string& header, int fallback = 0) const;
    float GetFloat(const std::string& header, float fallback = 0) const;
    std::string ToString() const;

private:
    OrderedMap<std::string, std::string> m_record;
};

class CSVTable final {
public:
    const std::vector<std::string>& Headers() const { return m_headers; }
    const std::vector<CSVRecord>& Records() const { return m_records; }
    /// The records after the first, which in our tables describes the columns.
    std::span<const CSVRecord> DataRecords() const;
    const CSVRecord& GetRecord(size_t n) const { return m_records.at(n); }

    /// For a table that was loaded without parsing.
    const std::vector<std::string>& Rows() const { return m_rows; }
    /// Parses the row on first request. Null when there is no such row.
    const CSVRecord* GetRecordFromRow(int i);

    void AddHeaders(std::string header) { m_headers.push_back(std::move(header)); }
    void AddRecord(CSVRecord record) { m_records.push_back(std::move(record)); }
    void SetOriginRows(std::vector<std::string> rows);
    CSVRecord ParseRow(std::string_view row) const {
        return CreateRecord(m_headers, SplitFields(row, m_headers.size()));
    }

    /// Quotes count only where splitting at every comma does not give `count` fields.
    static std::vector<std::string> SplitFields(std::string_view row, size_t count);
    /// Takes off one pair of enclosing quotes.
    static std::string Unescape(std::string_view text);
    /// A short row lacks its last fields; a long one loses them.
    static CSVRecord CreateRecord(const std::vector<std::string>& headers, const std::vector<std::string>& fields);

private:
    std::vector<std::string> m_headers;
    std::vector<CSVRecord> m_records;
    std::vector<std::string> m_rows;
    std::vector<bool> _isRowParsed;
};

}  // namespace nuvora
