/// The lines of the scrolling ticker. Those for a running level and those for the win popup are each dealt like a deck
/// of cards: every line once, then a new shuffle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"

namespace nuvora {

class CSVTable;

struct ScrollingTickerModel {
    std::string Info;        ///< The row's id.
    int Type = 0;            ///< Above 0 for the win popup, otherwise for a running level.
    bool InsertNum = false;  ///< `Content` has a "{0}" that takes a random number.
    Vec2 RandomRange{0};
    bool RandomInt = true;
    std::string Content;
};

using TickerLine = std::shared_ptr<const ScrollingTickerModel>;

class ScrollingTickerData final {
public:
    /// Reads the table "ScrollingTickerConfig".
    void OnInit();
    /// Logs and skips a row whose numbers do not parse.
    void LoadCsvConfig(const CSVTable& table);

    /// In table order.
    const std::vector<TickerLine>& AllModels() const { return _allModels; }
    /// These give null when there is no line of that kind.
    TickerLine GetCurrentGameInModel() { return _gameInModels.Deal(); }
    TickerLine GetCurrentCompleteModel() { return _completeModels.Deal(); }

private:
    struct Deck {
        std::vector<TickerLine> lines;
        size_t next = 0;

        TickerLine Deal();
    };

    std::vector<TickerLine> _allModels;
    Deck _gameInModels;
    Deck _completeModels;
};

}  // namespace nuvora
