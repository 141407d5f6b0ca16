/*
 * Holds one record in memory, which `Init` loads and each setter writes back whole. Robot names
 * come from a table that is read on first need.
 */
#include "board/data/user_base_data_controller.h"

#include <fmt/format.h>

#include "foundation/core/csv_loader.h"
#include "foundation/core/save_data_helper.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr const char* kSaveKey = "UserBaseData";
// Exclusive, like the list size that bounds a robot name's index below: the highest number is
// 99999, which just fills the five digits.
constexpr int kNameNumberLimit = 100000;

}  // namespace

std::string UserBaseData::GetRandomName() {
    return fmt::format("{}{:05}", Localize("User"), Random::Range(1, kNameNumberLimit));
}

void UserBaseDataController::Init() {
    _userBaseData = SaveDataHelper::Load(kSaveKey, UserBaseData{.userName = UserBaseData::GetRandomName()});
    // Keeps a new player's random name, which would otherwise be drawn afresh at the next start if
    // nothing else had saved it.
    SaveData();
}

void UserBaseDataController::SaveData() const { SaveDataHelper::Save(kSaveKey, _userBaseData); }

void UserBaseDataController::SetUserName(std::string name) {
    _userBaseData.userName = std::move(name);
    SaveData();
}

void UserBaseDataController::SetAvatarIndex(int index) {
    _userBaseData.avatarIndex = index;
    SaveData();
}

void UserBaseDataController::SetFrameIndex(int index) {
    _userBaseData.frameIndex = index;
    SaveData();
}

void UserBaseDataController::OnGetTokenLeaderboardFrame(int count) {
    // The sum stops at the ends of int. Wrapped below zero, it would take the frame away.
    _userBaseData.tokenLeaderboardFrameCount = SumToInt(_userBaseData.tokenLeaderboardFrameCount, count);
    SaveData();
}

std::string UserBaseDataController::GenerateRandomRobotName() {
    // A table without names leaves the list empty, so the next call reads it again.
    if (_robotNameConfigs.empty()) LoadRobotNames();
    if (_robotNameConfigs.empty()) return UserBaseData::GetRandomName();
    return _robotNameConfigs[Random::Range(0, static_cast<int>(_robotNameConfigs.size()))];
}

void UserBaseDataController::LoadRobotNames() {
    const CSVTable table = CSVLoader::LoadCSV(ResourceLoadHelper::LoadCsv("RobotName"));
    for (const CSVRecord& row : table.DataRecords())
        if (const auto name = row.GetField("name")) _robotNameConfigs.push_back(*name);
}

}  // namespace nuvora
