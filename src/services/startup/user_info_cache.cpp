#include "services/startup/user_info_cache.h"

#include "base/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace nuvora {

void UserInfoCache::Init() { _userInfo = GetUserInfoFromLocal().value_or(_userInfo); }

void UserInfoCache::ReloadUser(const std::optional<nuvora::UserInfo>& user) {
    _isLogin = true;
    if (!user || user->user_id.empty()) return;
    _userInfo = *user;
    SaveUserInfo(_userInfo);
}

std::optional<UserInfo> UserInfoCache::GetUserInfoFromLocal() {
    const std::string text = Preferences::GetString(LocalUserInfo);
    try {
        if (!text.empty()) return ParseJson<nuvora::UserInfo>(text);
    } catch (const JsonError& error) {
        Log::Info("deserilize local user info exception {}", error.what());
    }
    return std::nullopt;
}

void UserInfoCache::SaveUserInfo(const nuvora::UserInfo& user) {
    try {
        Preferences::SetString(LocalUserInfo, ToJsonText(user));
    } catch (const std::exception& error) {
        Log::Info("serilize local user info exception {}", error.what());
    }
}

}  // namespace nuvora
