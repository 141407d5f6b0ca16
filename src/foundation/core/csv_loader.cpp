/*
 * Turns CSV text into a table in two stages: the text is cut into non-empty rows, then the heading
 * gives the column names and the rest become records. The headers must be in the table before a
 * row is parsed, since parsing matches fields to them by position.
 */
#include "foundation/core/csv_loader.h"

#include "base/strings.h"
#include "engine/assets/assets.h"

namespace nuvora {
namespace {

constexpr int kHeadingRows = 2;

std::vector<std::string> NonEmptyRows(std::string_view text) {
    std::vector<std::string> rows;
    for (const std::string& line : Split(text, '\n')) {
        // Carriage returns are trimmed from both ends, so "a,b\r" becomes "a,b" and the last
        // column's name carries no stray character. A line of nothing else is dropped, but one of
        // spaces counts as a row.
        const size_t first = line.find_first_not_of('\r');
        if (first != line.npos) rows.push_back(line.substr(first, line.find_last_not_of('\r') + 1 - first));
    }
    return rows;
}

/// Gives the table its headers and returns the rows below the heading.
std::vector<std::string> ReadHeading(std::string_view text, CSVTable& table) {
    const std::vector<std::string> rows = NonEmptyRows(text);
    // Returning before the headers are added leaves the table without columns as well as without
    // rows.
    if (rows.size() < kHeadingRows) return {};
    for (std::string& header : Split(rows.front(), ',')) table.AddHeaders(std::move(header));
    return {rows.begin() + kHeadingRows, rows.end()};
}

}  // namespace

CSVTable CSVLoader::LoadCSV(const Asset<TextAsset>& textAsset) {
    return textAsset ? LoadCSVFromContent(textAsset->text) : CSVTable();
}

std::optional<CSVTable> CSVLoader::LoadCSV(std::string_view path) {
    const auto asset = Assets::Resource(std::string(path) + ".csv");
    return asset ? std::optional(LoadCSV(asset)) : std::nullopt;
}

CSVTable CSVLoader::LoadCSVFromContent(std::string_view text) {
    CSVTable table;
    for (const std::string& row : ReadHeading(text, table)) {
        // Only a "#" in the very first position marks a comment.
        if (!row.starts_with('#')) table.AddRecord(table.ParseRow(row));
    }
    return table;
}

CSVTable CSVLoader::LoadCSVFromContentWithoutParse(std::string_view text) {
    CSVTable table;
    table.SetOriginRows(ReadHeading(text, table));
    return table;
}

}  // namespace nuvora
