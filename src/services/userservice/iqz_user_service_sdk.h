#pragma once

#include <cstdint>
#include <string>

#include "base/json.h"
#include "services/userservice/qz_user_service_code.h"

namespace nuvora::QZUserService {

/// What the user service's facade needs of an implementation. A callback may be empty; otherwise
/// it is called exactly once.
class IQZUserServiceSDK {
public:
    virtual ~IQZUserServiceSDK() = default;

    virtual std::string GetUserId() = 0;
    virtual void SyncUserId(const std::string& userId) = 0;
    virtual void SetBaseUrlString(const std::string& baseUrlString) = 0;
    virtual void SetCustomerUserId(const std::string& customerUserId) = 0;
    virtual void SetAppsflyerDeviceId(const std::string& appsflyerDeviceId) = 0;
    virtual void SetDeviceToken(const std::string& deviceToken) = 0;
    virtual std::string GetUserInfo() = 0;
    virtual std::string GetOnlineParams() = 0;

    virtual void SetUserId(const std::string& userId, Callback callback) = 0;
    virtual void UpdateUserInfo(const std::string& userInfo, Callback callback) = 0;
    virtual void Login(Callback callback) = 0;
    virtual void FetchMails(int64_t latestReceivedTime, Callback callback) = 0;
    virtual void UpdateMailStatus(const Json& parameters, Callback callback) = 0;
    virtual void ClaimReward(const Json& parameters, Callback callback) = 0;
    virtual void LinkThirdPartyAccount(const std::string& type, const std::string& snsId, Callback callback) = 0;
    virtual void FetchArchive(Callback callback) = 0;
    virtual void FetchThirdPartyArchive(const std::string& type, const std::string& snsId, Callback callback) = 0;
    virtual void SaveArchive(const std::string& summary, const std::string& content, Callback callback) = 0;
    virtual void SyncArchive(Callback callback) = 0;
};

}  // namespace nuvora::QZUserService
