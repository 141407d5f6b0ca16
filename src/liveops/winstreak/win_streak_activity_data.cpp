/*
 * Keeps the tower popup's small record under one save key, loading it on construction and writing
 * it back whole after each change made here.
 */
#include "liveops/winstreak/win_streak_activity_data.h"

#include "foundation/core/save_data_helper.h"

namespace nuvora {
namespace {

constexpr std::string_view kKey = "WinStreakActivityData";

}  // namespace

WinStreakActivityData::WinStreakActivityData() : _dataModel(SaveDataHelper::Load<WinStreakActivityDataModel>(kKey)) {}

void WinStreakActivityData::SetLastPlayAnimationLevel(int level) {
    _dataModel.lastPlayAnimationLevel = level;
    Save();
}

void WinStreakActivityData::ClearLastData() {
    // Back to the defaults: floor 0 and firstPlay true.
    _dataModel = {};
    Save();
}

void WinStreakActivityData::Save() const { SaveDataHelper::Save(kKey, _dataModel); }

}  // namespace nuvora
