#include "services/analytics/behavior_tracker_data.h"

#include "foundation/core/save_data_helper.h"
#include "platform/log.h"

namespace nuvora {
namespace {

constexpr const char* kSaveKey = "BehaviorTrackerData";

}  // namespace

BehaviorTrackerData BehaviorTrackerData::Load() {
    try {
        return SaveDataHelper::Load<BehaviorTrackerData>(kSaveKey);
    } catch (const JsonError& error) {
        Log::Exception(error);  // Unreadable counters must not keep the game from starting.
        return {};
    }
}

void BehaviorTrackerData::Save() const { SaveDataHelper::Save(kSaveKey, *this, /*autoStore=*/false); }

}  // namespace nuvora
