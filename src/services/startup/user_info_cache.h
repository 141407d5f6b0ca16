#pragma once

#include <optional>
#include <string>

#include "base/reflect.h"
#include "foundation/core/singleton.h"
#include "platform/device.h"

namespace nuvora {

/// The user service's record of a player.
struct UserInfo {
    std::string user_id;
    std::string user_name;
    std::string country_code;
    std::string device_model;
    std::string client_country_code;
    std::string created_time;
    std::string updated_time;
    std::string ut = "good_user";
    NV_RECORD(UserInfo, user_id, user_name, country_code, device_model, client_country_code, created_time, updated_time,
              ut)
};

/// The record of the last successful login, kept across launches.
class UserInfoCache final : public Singleton<UserInfoCache> {
public:
    static constexpr const char* LocalUserInfo = "local_user_info";

    /// The device's region; the launch component sets it.
    RegionInfo regionInfo;

    /// With an empty `user_id` until a login has succeeded on this device.
    const nuvora::UserInfo& UserInfo() const { return _userInfo; }
    /// Whether a login reply was processed in this run.
    bool IsLogin() const { return _isLogin; }

    void ReloadUser(const std::optional<nuvora::UserInfo>& user);

    static std::optional<nuvora::UserInfo> GetUserInfoFromLocal();
    static void SaveUserInfo(const nuvora::UserInfo& user);

protected:
    void Init() override;

private:
    nuvora::UserInfo _userInfo;
    bool _isLogin = false;
};

}  // namespace nuvora
