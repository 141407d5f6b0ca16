/// The wheel's configured slots, and what is saved of the player's spins.
#pragma once

#include <climits>
#include <vector>

#include "base/reflect.h"
#include "board/data/common_reward.h"

namespace nuvora {

class CSVRecord;

inline constexpr size_t kSpinSlots = 6;

struct DailySpinDataModel {
    bool FreeToSpin = true;
    /// Today's, the free one included.
    int SpinCount = 0;
    std::vector<float> CurWeights;
    /// The slots that have been won since the weights were last restored.
    std::vector<bool> ClaimedRecords = std::vector<bool>(kSpinSlots);

    NV_RECORD(DailySpinDataModel, FreeToSpin, SpinCount, CurWeights, ClaimedRecords)
    /// A weight below nothing, or beyond those of the table, could not be drawn against the others.
    NV_RANGES({"SpinCount", 0, INT_MAX, OutOfRange::Clamp}, {"CurWeights", 0, 1e30, OutOfRange::Clamp})
};

struct DailySpinRewardsModel {
    std::vector<CommonReward> rewards;
    std::vector<float> weights;
};

class DailySpinData final {
public:
    static constexpr const char* kSaveKey = "DailySpinDataKey";

    /// Empty when the table is unusable.
    DailySpinRewardsModel rewardsModel;
    /// 0 when the table is unusable.
    int MaxSpinCount = 0;

    /// Reads the save and the table.
    DailySpinData();

    bool FreeToSpin() const { return _dataModel.FreeToSpin; }
    /// Tells the bus, changed or not.
    void SetFreeToSpin(bool free);
    int CurSpinCount() const { return _dataModel.SpinCount; }
    void SetCurSpinCount(int count) { _dataModel.SpinCount = count; }
    const std::vector<float>& CurWeights() const { return _dataModel.CurWeights; }

    /// Books a spin, and saves.
    void OnSpinSuccess(int index);
    /// A slot weighs less each time it is won, until all have been. True when that restored the weights.
    bool UpdateWeights(int randIndex);
    void SaveData() const;

private:
    void ReadRow(const CSVRecord& row);
    void RestoreWeights();

    DailySpinDataModel _dataModel;
    /// In the table, but no rule uses them.
    int _bigPrizeIndex = 0;
    int _addWeight = 0;
};

}  // namespace nuvora
