/*
 * Reads the ticker's lines from a CSV table and deals them from shuffled decks. `LoadCsvConfig`
 * turns each row into a shared line and files it by type, or logs and skips it; `Deal` then hands
 * out the lines of one deck.
 */
#include "board/data/scrolling_ticker_data.h"

#include "base/strings.h"
#include "economy/daily/daily_table.h"
#include "foundation/core/csv_loader.h"
#include "foundation/core/random_utils.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

/// The numbers that a line may draw: more digits than these would not fit on the ticker.
constexpr FieldRange kDrawn{"RandomRange", -1e6, 1e6, OutOfRange::Clamp};

/// From "isFloat;min;max"; a shorter text leaves the line without a range.
bool ReadRange(const std::string& text, ScrollingTickerModel& line) {
    const std::vector<std::string> parts = Split(text, ';');
    if (parts.size() < 3) return true;
    const auto isFloat = ParseInt(parts[0]);
    const auto min = ParseFloat(parts[1]), max = ParseFloat(parts[2]);
    if (!isFloat || !min || !max) return false;
    line.RandomInt = *isFloat == 0;
    line.RandomRange = {DailyTable::Float(parts[1], kDrawn, 0), DailyTable::Float(parts[2], kDrawn, 0)};
    return true;
}

TickerLine ReadLine(const CSVRecord& row) {
    // Holds two numbers, such as "1;1": the type, then whether the content takes a number. A row
    // without either is malformed.
    const std::vector<std::string> kind = Split(row.GetField("Type").value_or(""), ';');
    const auto type = ParseInt(kind[0]);
    const auto hasNumber = kind.size() > 1 ? ParseInt(kind[1]) : std::nullopt;
    if (!type || !hasNumber) return nullptr;

    ScrollingTickerModel line;
    line.Info = row.GetField("Id").value_or("");
    line.Type = *type;
    line.InsertNum = *hasNumber > 0;
    line.Content = row.GetField("Content").value_or("");
    // The range is read only for a line that takes a number, so a bad range elsewhere does not
    // cost the row.
    if (line.InsertNum && !ReadRange(row.GetField("RandomRange").value_or(""), line)) return nullptr;
    return std::make_shared<ScrollingTickerModel>(std::move(line));
}

}  // namespace

void ScrollingTickerData::OnInit() {
    LoadCsvConfig(CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv("ScrollingTickerConfig")));
}

void ScrollingTickerData::LoadCsvConfig(const CSVTable& table) {
    *this = {};
    DailyTable::ForEachRow("ScrollingTickerConfig", table, [this](const CSVRecord& row) {
        if (const TickerLine line = ReadLine(row)) {
            _allModels.push_back(line);
            (line->Type > 0 ? _completeModels : _gameInModels).lines.push_back(line);
        } else {
            Log::Error("[ScrollingTicker] Skipped the malformed row {}", row.ToString());
        }
    });
}

// Goes through the deck in shuffled order, so each line comes once before any comes again. With 3
// lines, a `next` of 3 wraps to 0 and shuffles anew; the last line of one pass can open the
// following one.
TickerLine ScrollingTickerData::Deck::Deal() {
    if (lines.empty()) return nullptr;
    next %= lines.size();
    if (next == 0) RandomUtils::Shuffle(lines);
    return lines[next++];
}

}  // namespace nuvora
