#pragma once

#include "base/ref.h"
#include "platform/services/user_service_library.h"
#include "services/userservice/qz_user_service_sdk_editor.h"

namespace nuvora::QZUserService {

/// The user-service library for hosts that have none of their own: our HTTP implementation,
/// answering on another thread as a phone's library does.
class HttpUserServiceLibrary final : public UserServiceLibrary {
public:
    std::string GetUserId() override { return Client().GetUserId(); }
    void SyncUserId(const std::string& userId) override { Client().SyncUserId(userId); }
    void SetBaseUrlString(const std::string& baseUrlString) override { Client().SetBaseUrlString(baseUrlString); }
    void SetCustomerUserId(const std::string& customerUserId) override { Client().SetCustomerUserId(customerUserId); }
    void SetAppsflyerDeviceId(const std::string& appsflyerDeviceId) override {
        Client().SetAppsflyerDeviceId(appsflyerDeviceId);
    }
    void SetDeviceToken(const std::string& deviceToken) override { Client().SetDeviceToken(deviceToken); }
    std::string GetUserInfo() override { return Client().GetUserInfo(); }
    std::string GetUserEnv() override { return Client().GetOnlineParams(); }

    void SetUserId(const std::string& userId, Callback callback) override {
        Client().SetUserId(userId, Relay(callback));
    }
    void UpdateUserInfo(const std::string& userInfo, Callback callback) override {
        Client().UpdateUserInfo(userInfo, Relay(callback));
    }
    void Login(Callback callback) override { Client().Login(Relay(callback)); }
    void FetchMails(int64_t latestReceivedTime, Callback callback) override {
        Client().FetchMails(latestReceivedTime, Relay(callback));
    }
    void UpdateMailStatus(const std::string& parameters, Callback callback) override {
        Client().UpdateMailStatus(*json::Parse(parameters), Relay(callback));
    }
    void ClaimReward(const std::string& parameters, Callback callback) override {
        Client().ClaimReward(*json::Parse(parameters), Relay(callback));
    }
    void LinkThirdPartyAccount(const std::string& type, const std::string& snsId, Callback callback) override {
        Client().LinkThirdPartyAccount(type, snsId, Relay(callback));
    }
    void FetchArchive(Callback callback) override { Client().FetchArchive(Relay(callback)); }
    void FetchThirdPartyArchive(const std::string& type, const std::string& snsId, Callback callback) override {
        Client().FetchThirdPartyArchive(type, snsId, Relay(callback));
    }
    void SaveArchive(const std::string& summary, const std::string& content, Callback callback) override {
        Client().SaveArchive(summary, content, Relay(callback));
    }
    void SyncArchive(Callback callback) override { Client().SyncArchive(Relay(callback)); }

private:
    QZUserServiceSDKEditor& Client();
    static QZUserService::Callback Relay(Callback callback);

    Ref<QZUserServiceSDKEditor> _client;
};

}  // namespace nuvora::QZUserService
