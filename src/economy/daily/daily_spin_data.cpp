/*
 * Holds the wheel's slots from the table beside the player's saved count, free spin and weights.
 * The constructor loads the save, then the table, and only then replaces weights that do not fit,
 * since the replacement copies the table's. The setters change memory alone; OnSpinSuccess and
 * SaveData write to the store.
 */
#include "economy/daily/daily_spin_data.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "economy/daily/daily_table.h"
#include "foundation/core/event_util.h"
#include "foundation/core/save_data_helper.h"

namespace nuvora {
namespace {

constexpr float kWonWeightFactor = 0.8f;

}  // namespace

DailySpinData::DailySpinData() : _dataModel(SaveDataHelper::Load<DailySpinDataModel>(kSaveKey)) {
    bool isFirst = true;
    DailyTable::ForEachRow("DailySpinConfig", [&](const CSVRecord& row) {
        // Only the first row counts. The flag is cleared before the row is read, so a second row
        // is not tried even if the first throws.
        if (std::exchange(isFirst, false)) ReadRow(row);
    });
    // A new save has no weights yet and gets the table's here.
    if (_dataModel.CurWeights.size() != kSpinSlots || _dataModel.ClaimedRecords.size() != kSpinSlots) RestoreWeights();
}

void DailySpinData::ReadRow(const CSVRecord& row) {
    DailySpinRewardsModel wheel{DailyTable::Rewards(row, "Rewards"), {}};
    if (wheel.rewards.size() != kSpinSlots) throw std::runtime_error("the wheel needs six rewards");
    for (const std::string& slot : DailyTable::List(row, "Rewards"))
        wheel.weights.push_back(DailyTable::ToWeight(slot));
    _bigPrizeIndex = DailyTable::Int(row, "BigPrizeId", {"BigPrizeId", 1, kSpinSlots}, 1) - 1;
    _addWeight = DailyTable::Int(row, "AddWeight", {"AddWeight", 0, INT_MAX, OutOfRange::Clamp}, 0);
    MaxSpinCount = DailyTable::Int(row, "SpinCount", {"SpinCount", 0, INT_MAX, OutOfRange::Clamp}, 0);
    // Moved in last, so a row that throws on the way leaves rewardsModel empty.
    rewardsModel = std::move(wheel);
}

void DailySpinData::SetFreeToSpin(bool free) {
    _dataModel.FreeToSpin = free;
    EventUtil::Trigger(Events::OnFreeSpinChanged);
}

void DailySpinData::OnSpinSuccess(int index) {
    Increment(_dataModel.SpinCount);
    if (FreeToSpin()) SetFreeToSpin(false);
    UpdateWeights(index);
    SaveData();
}

bool DailySpinData::UpdateWeights(int randIndex) {
    _dataModel.ClaimedRecords.at(randIndex) = true;
    // A weight of 10 falls to 8 and then to 6.4. The win that completes the set has its own cut
    // undone just below.
    _dataModel.CurWeights.at(randIndex) *= kWonWeightFactor;
    const bool allWon = std::ranges::all_of(_dataModel.ClaimedRecords, [](bool won) { return won; });
    if (allWon) RestoreWeights();
    return allWon;
}

void DailySpinData::RestoreWeights() {
    _dataModel.CurWeights = rewardsModel.weights;
    _dataModel.ClaimedRecords.assign(kSpinSlots, false);
}

void DailySpinData::SaveData() const { SaveDataHelper::Save(kSaveKey, _dataModel); }

}  // namespace nuvora
