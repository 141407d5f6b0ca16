#include "shell/home/star_chest_controller.h"

#include <algorithm>

#include "board/data/player_data_controller.h"
#include "foundation/core/csv_loader.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

constexpr int kCoinsWithoutTable = 10;

}  // namespace

void StarChestController::Init() { Load(CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv("StarChestConfig"))); }

void StarChestController::Load(const CSVTable& table) {
    _data.dataModel.clear();
    for (const CSVRecord& row : table.DataRecords())
        _data.dataModel.push_back({row.GetInt("Id"), row.GetInt("Require"), row.GetInt("Rewards")});
    std::ranges::stable_sort(_data.dataModel, {}, &StarChestModel::Id);
}

ChestProgress StarChestController::GetCurProgress(int level) const {
    if (_data.dataModel.empty()) return {};
    auto row = _data.dataModel.begin();
    for (; row + 1 != _data.dataModel.end() && level >= row->Require; ++row) level -= row->Require;
    return {static_cast<float>(row->Require > 0 ? level % row->Require : 0), row->Require};
}

ChestProgress StarChestController::PlayersProgress() const {
    return GetCurProgress(PlayerDataController::Instance().CurLevelIndex());
}

int StarChestController::GetCoinCount(int level) const {
    if (_data.dataModel.empty()) return kCoinsWithoutTable;
    auto row = _data.dataModel.begin();
    for (; row + 1 != _data.dataModel.end() && level > row->Require; ++row) level -= row->Require;
    return row->Rewards;
}

}  // namespace nuvora
