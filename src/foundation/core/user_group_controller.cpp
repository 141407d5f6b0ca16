#include "foundation/core/user_group_controller.h"

#include "engine/engine.h"
#include "foundation/core/save_data_helper.h"
#include "platform/device.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr std::string_view GROUP_DATA_PATH = "GROUP_DATA_PATH";
/// What a saved group beyond the groups reads as, as one that cannot be read does.
constexpr int kNoGroup = -1;

}  // namespace

void UserGroupController::Init() {
    if (!SaveDataHelper::KeyExists(GROUP_DATA_PATH))
        SaveDataHelper::Save(GROUP_DATA_PATH, ConvertIdToGroup(Device::Id()));
    _userGroup = SaveDataHelper::Load(GROUP_DATA_PATH, kNoGroup, {.min = 1, .max = kGroupCount});
}

void UserGroupController::ChangeUserGroup(int typeIndex) {
    _userGroup = typeIndex;
    SaveDataHelper::Save(GROUP_DATA_PATH, _userGroup, true, SaveDataHelper::kDefaultFile, false);
    Engine::RequestQuit();
}

int UserGroupController::ConvertIdToGroup(std::string_view id) {
    if (id.empty()) return Random::Range(0, kGroupCount) + 1;
    // Unsigned, so that a character below '0' still leads to a group in range.
    unsigned sum = 0;
    for (const char c : id) {
        if (c != '-') sum += static_cast<unsigned>(c - '0');
    }
    return static_cast<int>(sum % kGroupCount) + 1;
}

}  // namespace nuvora
