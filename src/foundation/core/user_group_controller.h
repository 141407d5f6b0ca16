/// The player's test group, 1 to 4. It follows from the device's id and is kept for good.
#pragma once

#include <string_view>

#include "foundation/core/singleton.h"

namespace nuvora {

class UserGroupController final : public Singleton<UserGroupController> {
public:
    static constexpr int kGroupCount = 4;

    int UserGroup() const { return _userGroup; }
    void ResetData() { Init(); }
    /// Stores the group and quits, since a group takes effect at launch.
    void ChangeUserGroup(int typeIndex);
    static int ConvertIdToGroup(std::string_view id);

private:
    void Init() override;

    int _userGroup = 0;
};

}  // namespace nuvora
