/// The login of a launch and its retries, which go on long after the loading screen has gone.
#pragma once

#include <string>

#include "foundation/core/singleton.h"

namespace nuvora {

class LaunchLogin final : public Singleton<LaunchLogin> {
public:
    static constexpr const char* VersionKey = "AppVersion";

    /// A first launch and the first one after an update wait for the login.
    static bool CheckForceLogin();

    void Login();
    /// The first answer has come, whatever it was.
    bool IsLoginEnd() const { return _isLoginEnd; }
    bool IsLogin() const { return _isLogin; }

private:
    void OnLoginFinished(bool success, const std::string& code);
    void Retry();
    static void SyncTime();

    size_t _retryTimes = 0;
    bool _isLogin = false;
    bool _isLoginEnd = false;
};

}  // namespace nuvora
