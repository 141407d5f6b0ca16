/*
 * Walks the chest rows in id order, taking each filled row's levels off the number of wins, until
 * a row is not filled or the last one is reached. Progress and coins both come from this walk and
 * differ in what they do with an exact fill.
 */
#include "shell/home/star_chest_controller.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "board/data/player_data_controller.h"
#include "economy/daily/daily_table.h"
#include "foundation/core/csv_loader.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

constexpr int kCoinsWithoutTable = 10;
constexpr std::string_view kTable = "StarChestConfig";

}  // namespace

void StarChestController::Init() { Load(CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv(kTable))); }

void StarChestController::Load(const CSVTable& table) {
    _data.dataModel.clear();
    // A chest of no levels has no limit; one of fewer would count the wins backwards, and fewer coins take them.
    DailyTable::ForEachRow(kTable, table, [this](const CSVRecord& row) {
        _data.dataModel.push_back({row.GetInt("Id"),
                                   DailyTable::Int(row, "Require", {"Require", 0, INT_MAX, OutOfRange::Clamp}, 0),
                                   DailyTable::Int(row, "Rewards", {"Rewards", 0, INT_MAX, OutOfRange::Clamp}, 0)});
    });
    // Rows that share an id keep the order of the table.
    std::ranges::stable_sort(_data.dataModel, {}, &StarChestModel::Id);
}

ChestProgress StarChestController::GetCurProgress(int level) const {
    if (_data.dataModel.empty()) return {};
    auto row = _data.dataModel.begin();
    // An exact fill moves on: with rows of 3 and 5 levels, 3 wins give 0 of 5, and 10 wins give 7
    // % 5 = 2 of 5.
    for (; row + 1 != _data.dataModel.end() && level >= row->Require; ++row) level -= row->Require;
    return {static_cast<float>(row->Require > 0 ? level % row->Require : 0), row->Require};
}

ChestProgress StarChestController::PlayersProgress() const {
    return GetCurProgress(PlayerDataController::Instance().CurLevelIndex());
}

int StarChestController::GetCoinCount(int level) const {
    if (_data.dataModel.empty()) return kCoinsWithoutTable;
    auto row = _data.dataModel.begin();
    // An exact fill stays, so with a first row of 3 levels the third win pays that row's coins.
    for (; row + 1 != _data.dataModel.end() && level > row->Require; ++row) level -= row->Require;
    return row->Rewards;
}

}  // namespace nuvora
