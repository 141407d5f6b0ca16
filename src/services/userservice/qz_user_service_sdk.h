#pragma once

#include <memory>
#include <string>

#include "services/userservice/iqz_user_service_sdk.h"
#include "services/userservice/qz_singleton.h"

namespace nuvora::QZUserService {

enum class QZUserServiceThirdPartyType { Apple, Facebook, Google, Instagram };

/// The game's only route to the user service: login, mail, account links and the cloud archive.
/// Callbacks come on another thread; use `MainThread::Post` before touching the game.
class QZUserServiceSDK final : public QZSingleton<QZUserServiceSDK> {
public:
    static constexpr const char* VERSION = "4.2";
    static constexpr const char* kV1UserIdPrefKey = "qz.userservice.editor.user_id";

    QZUserServiceSDK();

    std::string GetUserId() { return m_UserServiceSDK->GetUserId(); }
    void SetBaseUrlString(const std::string& baseUrlString) { m_UserServiceSDK->SetBaseUrlString(baseUrlString); }
    void SetCustomerUserId(const std::string& customerUserId) { m_UserServiceSDK->SetCustomerUserId(customerUserId); }
    void SetAppsflyerDeviceId(const std::string& appsflyerDeviceId) {
        m_UserServiceSDK->SetAppsflyerDeviceId(appsflyerDeviceId);
    }
    void SetDeviceToken(const std::string& deviceToken) { m_UserServiceSDK->SetDeviceToken(deviceToken); }
    std::string GetUserInfo() { return m_UserServiceSDK->GetUserInfo(); }
    std::string GetOnlineParams() { return m_UserServiceSDK->GetOnlineParams(); }

    void SetUserId(const std::string& userId, Callback callback) { m_UserServiceSDK->SetUserId(userId, callback); }
    void UpdateUserInfo(const std::string& userInfo, Callback callback) {
        m_UserServiceSDK->UpdateUserInfo(userInfo, callback);
    }
    void Login(Callback callback) { m_UserServiceSDK->Login(callback); }
    void FetchMails(int64_t latestReceivedTime, Callback callback) {
        m_UserServiceSDK->FetchMails(latestReceivedTime, callback);
    }
    void UpdateMailStatus(const Json& parameters, Callback callback) {
        m_UserServiceSDK->UpdateMailStatus(parameters, callback);
    }
    void ClaimReward(const Json& parameters, Callback callback) { m_UserServiceSDK->ClaimReward(parameters, callback); }
    void LinkThirdPartyAccount(QZUserServiceThirdPartyType type, const std::string& snsId, Callback callback) {
        m_UserServiceSDK->LinkThirdPartyAccount(TypeName(type), snsId, callback);
    }
    void FetchArchive(Callback callback) { m_UserServiceSDK->FetchArchive(callback); }
    void FetchThirdPartyArchive(QZUserServiceThirdPartyType type, const std::string& snsId, Callback callback) {
        m_UserServiceSDK->FetchThirdPartyArchive(TypeName(type), snsId, callback);
    }
    void SaveArchive(const std::string& summary, const std::string& content, Callback callback) {
        m_UserServiceSDK->SaveArchive(summary, content, callback);
    }
    void SyncArchive(Callback callback) { m_UserServiceSDK->SyncArchive(callback); }

private:
    static std::string TypeName(QZUserServiceThirdPartyType type);

    std::unique_ptr<IQZUserServiceSDK> m_UserServiceSDK;
};

}  // namespace nuvora::QZUserService
