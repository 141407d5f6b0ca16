/// Owns the player's profile: name, avatar and frame. Every change is saved. It also names the simulated opponents.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "base/reflect.h"
#include "foundation/core/singleton.h"

namespace nuvora {

struct UserBaseData {
    std::string userName;
    int avatarIndex = 1;
    int frameIndex = 1;
    int tokenLeaderboardFrameCount = 0;

    /// Such as "User00417".
    static std::string GetRandomName();

    NV_RECORD(UserBaseData, userName, avatarIndex, frameIndex, tokenLeaderboardFrameCount)
    /// Avatars are numbered from 1, and so are frames, up to the one that the token leaderboard gives.
    static constexpr int kAvatarCount = 9;
    static constexpr int kTokenLeaderboardFrameId = 101;
    NV_RANGES({"avatarIndex", 1, kAvatarCount}, {"frameIndex", 1, kTokenLeaderboardFrameId},
              {"tokenLeaderboardFrameCount", 0, INT_MAX})
};

class UserBaseDataController final : public Singleton<UserBaseDataController> {
public:
    /// Avatars and frames are numbered from 1.
    static constexpr int AvatarCount = UserBaseData::kAvatarCount;
    static constexpr int FrameCount = 1;
    static constexpr int TokenLeaderboardFrameId = UserBaseData::kTokenLeaderboardFrameId;

    void SaveData() const;

    const std::string& UserName() const { return _userBaseData.userName; }
    void SetUserName(std::string name);
    int AvatarIndex() const { return _userBaseData.avatarIndex; }
    void SetAvatarIndex(int index);
    int FrameIndex() const { return _userBaseData.frameIndex; }
    void SetFrameIndex(int index);

    int TokenLeaderboardFrameCount() const { return _userBaseData.tokenLeaderboardFrameCount; }
    bool HasTokenLeaderboardFrame() const { return TokenLeaderboardFrameCount() > 0; }
    void OnGetTokenLeaderboardFrame(int count);

    /// From the table "RobotName"; a name like a new player's if that has none.
    std::string GenerateRandomRobotName();

private:
    void Init() override;
    void LoadRobotNames();

    UserBaseData _userBaseData;
    std::vector<std::string> _robotNameConfigs;
};

}  // namespace nuvora
