/// Reads design tables. The first row names the columns, the second is for people, and rows that start with "#" are
/// comments.
///
///     const CSVTable table = CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv("DailySpinConfig"));
///     for (const CSVRecord& row : table.DataRecords()) ...
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/asset.h"
#include "foundation/core/csv_table.h"

namespace nuvora {

class CSVLoader final {
public:
    /// A missing asset is an empty table.
    static CSVTable LoadCSV(const Asset<TextAsset>& textAsset);
    /// From the built-in resources, by its path without the extension.
    static std::optional<CSVTable> LoadCSV(std::string_view path);
    /// A text of fewer than two rows is an empty table.
    static CSVTable LoadCSVFromContent(std::string_view text);
    /// Keeps the rows, comments included, as text for `CSVTable::GetRecordFromRow`.
    static CSVTable LoadCSVFromContentWithoutParse(std::string_view text);
};

}  // namespace nuvora
