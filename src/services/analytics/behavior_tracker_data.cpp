/*
 * Loads and stores the tracker's record under one key, which both directions must share for saved
 * counters to be found again.
 */
#include "services/analytics/behavior_tracker_data.h"

#include "foundation/core/save_data_helper.h"

namespace nuvora {
namespace {

constexpr const char* kSaveKey = "BehaviorTrackerData";

}  // namespace

BehaviorTrackerData BehaviorTrackerData::Load() { return SaveDataHelper::Load<BehaviorTrackerData>(kSaveKey); }

void BehaviorTrackerData::Save() const { SaveDataHelper::Save(kSaveKey, *this, /*autoStore=*/false); }

}  // namespace nuvora
