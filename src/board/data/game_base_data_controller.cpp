/*
 * Loads the saved launch record, stamps it from the server clock and writes it back after a
 * change.
 */
#include "board/data/game_base_data_controller.h"

#include <algorithm>

#include "foundation/core/save_data_helper.h"
#include "foundation/core/time_utils.h"
#include "liveops/framework/service_time_controller.h"

namespace nuvora {
namespace {

constexpr const char* kSaveKey = "GameBaseDataKey";

int64_t ServerNow() { return ServiceTimeController::Instance().GetCurUtcSecond(); }

}  // namespace

void GameBaseDataController::Init() { _data = SaveDataHelper::Load<GameBaseData>(kSaveKey); }

void GameBaseDataController::LaunchAfterSyncTime() {
    const int64_t now = ServerNow();
    Increment(_data.launchTimes);
    if (_data.firstLaunchTime <= 0) _data.firstLaunchTime = now;
    // Later launches leave this time alone; UpdateLastLaunchTime moves it on.
    if (_data.lastLaunchTime < 0) _data.lastLaunchTime = now;
    SaveDataHelper::Save(kSaveKey, _data);
}

void GameBaseDataController::UpdateLastLaunchTime() {
    _data.lastLaunchTime = ServerNow();
    SaveDataHelper::Save(kSaveKey, _data);
}

int GameBaseDataController::GetStayDay() const {
    if (_data.firstLaunchTime <= 0) return 0;
    // Rounding down to UTC midnight ties the count to calendar days: a first launch at 100000
    // gives 86400, so at 180000 the quotient is about 1.08 and the result 2. The lower bound of 1
    // covers a clock at or before that midnight.
    const int64_t firstMidnight = _data.firstLaunchTime - _data.firstLaunchTime % TimeUtils::DayInSeconds;
    return std::max(1, CeilToInt(static_cast<double>(ServerNow() - firstMidnight) / TimeUtils::DayInSeconds));
}

}  // namespace nuvora
