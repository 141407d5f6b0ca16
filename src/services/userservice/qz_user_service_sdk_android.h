#pragma once

#include "platform/host.h"
#include "platform/services/user_service_library.h"
#include "services/userservice/iqz_user_service_sdk.h"

namespace nuvora::QZUserService {

/// Passes every call over the host bridge to the user-service library.
class QZUserServiceSDKAndroid final : public IQZUserServiceSDK {
public:
    std::string GetUserId() override { return Library().GetUserId(); }
    void SyncUserId(const std::string& userId) override { Library().SyncUserId(userId); }
    void SetBaseUrlString(const std::string& baseUrlString) override { Library().SetBaseUrlString(baseUrlString); }
    void SetCustomerUserId(const std::string& customerUserId) override { Library().SetCustomerUserId(customerUserId); }
    void SetAppsflyerDeviceId(const std::string& appsflyerDeviceId) override {
        Library().SetAppsflyerDeviceId(appsflyerDeviceId);
    }
    void SetDeviceToken(const std::string& deviceToken) override { Library().SetDeviceToken(deviceToken); }
    std::string GetUserInfo() override { return Library().GetUserInfo(); }
    std::string GetOnlineParams() override { return Library().GetUserEnv(); }

    void SetUserId(const std::string& userId, Callback callback) override {
        Library().SetUserId(userId, QZUserServiceSdkProxy{callback});
    }
    void UpdateUserInfo(const std::string& userInfo, Callback callback) override {
        Library().UpdateUserInfo(userInfo, QZUserServiceSdkProxy{callback});
    }
    void Login(Callback callback) override { Library().Login(QZUserServiceSdkProxy{callback}); }
    void FetchMails(int64_t latestReceivedTime, Callback callback) override {
        Library().FetchMails(latestReceivedTime, QZUserServiceSdkProxy{callback});
    }
    void UpdateMailStatus(const Json& parameters, Callback callback) override {
        Library().UpdateMailStatus(json::Dump(parameters), QZUserServiceSdkProxy{callback});
    }
    void ClaimReward(const Json& parameters, Callback callback) override {
        Library().ClaimReward(json::Dump(parameters), QZUserServiceSdkProxy{callback});
    }
    void LinkThirdPartyAccount(const std::string& type, const std::string& snsId, Callback callback) override {
        Library().LinkThirdPartyAccount(type, snsId, QZUserServiceSdkProxy{callback});
    }
    void FetchArchive(Callback callback) override { Library().FetchArchive(QZUserServiceSdkProxy{callback}); }
    void FetchThirdPartyArchive(const std::string& type, const std::string& snsId, Callback callback) override {
        Library().FetchThirdPartyArchive(type, snsId, QZUserServiceSdkProxy{callback});
    }
    void SaveArchive(const std::string& summary, const std::string& content, Callback callback) override {
        Library().SaveArchive(summary, content, QZUserServiceSdkProxy{callback});
    }
    void SyncArchive(Callback callback) override { Library().SyncArchive(QZUserServiceSdkProxy{callback}); }

private:
    /// What the library calls, on its own thread, when an operation ends.
    struct QZUserServiceSdkProxy {
        Callback resultCallback;

        void operator()(int code, const std::string& reply) const {
            if (resultCallback) resultCallback(static_cast<QZUserServiceCode>(code), reply);
        }
    };

    static UserServiceLibrary& Library() { return Host::Get<UserServiceLibrary>(); }
};

}  // namespace nuvora::QZUserService
